// A tiny single-threaded HTTP server on 127.0.0.1 for the download tests.
#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

namespace testsupport {

// Serves, one connection at a time:
//   /files/<name>  200 with body()         /big.bin  200 with bigBody()
//   /slow.txt      headers and part of the body, then nothing until the client gives up
//   /folder/<name> 200 with the bytes of that file in the folder given at construction, else 404
//   /gzip/<n>      200 with n bytes of 'z', sent gzip-compressed
//   /unsized/<n>   200 with n bytes of 'u' and no length: the body ends when the connection closes
//   anything else  404
class LocalHttpServer {
public:
    explicit LocalHttpServer(std::filesystem::path folder = {});
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return port_; }
    std::string url(std::string_view path) const;

    static const std::string& body();
    static const std::string& bigBody();

private:
    void run();
    void serve(int client);

    std::filesystem::path folder_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace testsupport
