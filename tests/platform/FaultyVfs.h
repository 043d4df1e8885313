// An SQLite file layer over the default one that fails a chosen file operation, for crash-safety tests.
#pragma once

namespace test {

class FaultyVfs {
public:
    static constexpr const char* kName = "faulty";

    // Registers the layer under kName (once).
    static void install();
    // Counting from now, write/sync/truncate/delete number `n` (from 1) fails; a failing write first writes
    // half of its bytes. With `fromThenOn`, every later one fails too, as if the power went off.
    static void arm(int n, bool fromThenOn);
    static void disarm();
    // Whether an armed failure has happened.
    static bool fired();

    // One fault on its own, apart from the counted ones: the next open, read or lock of any file through the
    // layer gives `code` (an I/O, memory or permission result), once.
    enum class Op { Open, Read, Lock };
    static void failNext(Op op, int code);
};

}  // namespace test
