// The test HTTP server: accept, read one request, answer by path, close.
#include "platform/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <zlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testsupport {
namespace {

// A single worker thread accepts loopback connections and finishes each answer before it takes the
// next, so a client that is being held delays those behind it. run() waits on the listening
// socket, serve() reads one request and picks the answer by path, and run() then closes the
// connection. The destructor and the worker share stop_, which the polling loops recheck about
// every 20 ms, so an idle client does not hold up destruction.
void sendAll(int fd, std::string_view data) {
    while (!data.empty()) {
        // send may accept only part of the data, so the loop advances by what was taken.
        // MSG_NOSIGNAL turns a client that hung up into an error return instead of a SIGPIPE that
        // would end the test process.
        ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (n <= 0) return;
        data.remove_prefix(static_cast<size_t>(n));
    }
}

// Content-Length counts the bytes of the body, and "Connection: close" matches run(), which closes
// after one answer.
std::string response(int status, std::string_view reason, std::string_view body) {
    return "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) +
           "\r\nContent-Type: application/octet-stream\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + std::string(body);
}

// n bytes of one letter in a gzip stream: a few kilobytes for megabytes.
std::string gzipped(std::size_t n, char fill) {
    // The 64 extra bytes leave room for gzip's header and trailer, which are longer than zlib's,
    // so a single deflate call can finish the stream.
    std::string plain(n, fill), out(compressBound(uLong(n)) + 64, '\0');
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);  // 16: gzip framing
    z.next_in = reinterpret_cast<Bytef*>(plain.data());
    z.avail_in = uInt(plain.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// For "/gzip/5000" and prefix 6 this gives 5000. Digits must follow the prefix, because stoul
// throws without them.
std::size_t sizeAfter(const std::string& path, std::size_t prefix) { return std::stoul(path.substr(prefix)); }

}  // namespace

const std::string& LocalHttpServer::body() {
    static const std::string b = "<plist><dict><key>Version</key><string>1.0.0</string></dict></plist>\n";
    return b;
}

const std::string& LocalHttpServer::bigBody() {
    // Built on first use, and initialised once even if the test and the server thread ask
    // together. The repeating alphabet makes a lost or shifted piece visible: byte 27 is 'b'.
    static const std::string b = [] {
        std::string s(1 << 20, '\0');
        for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char>('a' + i % 26);
        return s;
    }();
    return b;
}

LocalHttpServer::LocalHttpServer(std::filesystem::path folder) : folder_(std::move(folder)) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one it chose.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listenFd_, 8) != 0 || ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        throw std::runtime_error("test server cannot listen");
    port_ = ntohs(addr.sin_port);
    // Started last, as run() uses the listening socket at once.
    thread_ = std::thread([this] { run(); });
}

LocalHttpServer::~LocalHttpServer() {
    // The flag comes first so that the join can end, and the socket is closed after the join
    // because run() polls it until then.
    stop_ = true;
    thread_.join();
    ::close(listenFd_);
}

std::string LocalHttpServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LocalHttpServer::run() {
    while (!stop_) {
        pollfd p{listenFd_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        int client = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        // serve() returns from several places, so closing the client is left to this one spot.
        serve(client);
        ::close(client);
    }
}

void LocalHttpServer::serve(int client) {
    std::string request;
    char buf[4096];
    // A request may arrive in pieces, so reading goes on until the blank line that ends the
    // headers.
    while (request.find("\r\n\r\n") == std::string::npos && !stop_) {
        pollfd p{client, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        ssize_t n = ::recv(client, buf, sizeof buf, 0);
        if (n <= 0) return;
        request.append(buf, static_cast<size_t>(n));
    }
    // "GET /path?query HTTP/1.1"
    auto start = request.find(' ') + 1;
    // The path stops at the first space or '?': in "GET /files/a?x=1 HTTP/1.1" start is 4 and the
    // '?' is at 12, which leaves the 8 characters "/files/a".
    std::string path = request.substr(start, request.find_first_of(" ?", start) - start);

    if (path.rfind("/files/", 0) == 0) {
        sendAll(client, response(200, "OK", body()));
    } else if (path.rfind("/folder/", 0) == 0 && !folder_.empty() && path.find("..") == std::string::npos) {
        std::ifstream in(folder_ / path.substr(8), std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(in), {});
        // is_open tells a missing file from an empty one; both give no bytes, but the empty one is
        // still a 200.
        sendAll(client, in.is_open() ? response(200, "OK", bytes) : response(404, "Not Found", "not found"));
    } else if (path.rfind("/gzip/", 0) == 0) {
        std::string body = gzipped(sizeAfter(path, 6), 'z');
        sendAll(client, "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " + std::to_string(body.size()) +
                            "\r\nConnection: close\r\n\r\n" + body);
    } else if (path.rfind("/unsized/", 0) == 0) {
        sendAll(client, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(sizeAfter(path, 9), 'u'));
    } else if (path == "/big.bin") {
        sendAll(client, response(200, "OK", bigBody()));
    } else if (path == "/slow.txt") {
        // Promises 100 bytes and sends 7, so the client keeps waiting for the rest.
        sendAll(client, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\npartial");
        // Hold the connection until the client hangs up or the server stops.
        while (!stop_) {
            pollfd p{client, POLLIN, 0};
            // Further bytes from the client are read and dropped; a result of 0 or less means it
            // closed or failed.
            if (::poll(&p, 1, 20) > 0 && ::recv(client, buf, sizeof buf, 0) <= 0) return;
        }
    } else {
        sendAll(client, response(404, "Not Found", "not found"));
    }
}

}  // namespace testsupport
