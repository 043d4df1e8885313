// The fault-injecting SQLite file layer: forwards everything to the default layer and counts writes.
#include "platform/FaultyVfs.h"

#include <sqlite3.h>

#include <utility>

namespace test {
namespace {

// The counted fault: calls that change a file are numbered from the last arm(), and the one that
// reaches target fails.
struct State {
    int target = 0;  // 0: disarmed
    int count = 0;
    bool fromThenOn = false;
    // Stays set after disarm(), so a test can disarm first and then ask whether the fault was ever
    // reached.
    bool fired = false;
};
State state;

// A fault for the next open, read or lock, with a code chosen by the test. It is independent of
// the write counter and does not set fired.
struct OneFault {
    FaultyVfs::Op op = FaultyVfs::Op::Open;
    int code = 0;  // 0: none pending
};
OneFault oneFault;

// The pending single fault of `op`, taken; 0 when none.
int takeFault(FaultyVfs::Op op) {
    if (oneFault.code == 0 || oneFault.op != op) return 0;
    // Cleared as it is taken, so a retry of the same operation goes through to the real file.
    return std::exchange(oneFault.code, 0);
}

// The default layer, found by install(). While it is null the layer is not installed.
sqlite3_vfs* base = nullptr;

// Has to be called exactly once for each write, truncate, sync or delete, since each call moves
// the count. With target 3, calls 1 and 2 pass and call 3 fails; call 4 passes again unless
// fromThenOn is set.
bool failNow() {
    if (state.target == 0) return false;
    ++state.count;
    bool fail = state.count == state.target || (state.fromThenOn && state.count > state.target);
    state.fired = state.fired || fail;
    return fail;
}

// Our file: the default layer's file lives right behind it in the same block.
struct File {
    // Must stay the first member: SQLite knows the file only as a sqlite3_file pointer, and of()
    // casts that pointer back to File.
    sqlite3_file self;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
File* of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
sqlite3_file* real(sqlite3_file* f) { return of(f)->real(); }

// The entries are matched by position, so their order must follow sqlite3_io_methods. Version 3
// tells SQLite that the shared memory and memory map entries at the end are present.
const sqlite3_io_methods methods = {
    3,
    [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); },
    [](sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
        // The real file is not touched, so the buffer keeps its old content and only the code
        // reports the failure.
        if (int code = takeFault(FaultyVfs::Op::Read)) return code;
        return real(f)->pMethods->xRead(real(f), buf, n, at);
    },
    [](sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
        if (!failNow()) return real(f)->pMethods->xWrite(real(f), buf, n, at);
        // The failing write is torn, as in a power cut: of 4096 bytes the first 2048 reach the
        // file. Later failures in fromThenOn mode write nothing, as if the machine were already
        // off.
        if (!state.fromThenOn || state.count == state.target) real(f)->pMethods->xWrite(real(f), buf, n / 2, at);
        return SQLITE_IOERR_WRITE;
    },
    [](sqlite3_file* f, sqlite3_int64 size) {
        return failNow() ? SQLITE_IOERR_TRUNCATE : real(f)->pMethods->xTruncate(real(f), size);
    },
    [](sqlite3_file* f, int flags) { return failNow() ? SQLITE_IOERR_FSYNC : real(f)->pMethods->xSync(real(f), flags); },
    [](sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); },
    [](sqlite3_file* f, int lock) {
        // The fault is returned before the real lock is asked for, so the lock state of the file
        // does not change.
        if (int code = takeFault(FaultyVfs::Op::Lock)) return code;
        return real(f)->pMethods->xLock(real(f), lock);
    },
    [](sqlite3_file* f, int lock) { return real(f)->pMethods->xUnlock(real(f), lock); },
    [](sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); },
    [](sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); },
    [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); },
    [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
    // Shared memory (so that the write-ahead log works through the layer) and memory maps, forwarded.
    [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
    },
    [](sqlite3_file* f, int offset, int n, int flags) { return real(f)->pMethods->xShmLock(real(f), offset, n, flags); },
    [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); },
    [](sqlite3_file* f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); },
    [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) { return real(f)->pMethods->xFetch(real(f), at, n, out); },
    [](sqlite3_file* f, sqlite3_int64 at, void* p) { return real(f)->pMethods->xUnfetch(real(f), at, p); },
};

// Static because SQLite keeps the pointer after registration and does not copy the structure.
sqlite3_vfs vfs;

int openFile(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    // SQLite calls xClose after a failed open too if pMethods is set, so it is cleared before
    // anything can fail. It is set only once the real file is open and has methods of its own.
    of(f)->self.pMethods = nullptr;
    if (int code = takeFault(FaultyVfs::Op::Open)) return code;
    int rc = base->xOpen(base, name, real(f), flags, outFlags);
    if (rc == SQLITE_OK && real(f)->pMethods) of(f)->self.pMethods = &methods;
    return rc;
}

}  // namespace

void FaultyVfs::install() {
    // A second call would otherwise set the structure up again while connections may be using it.
    if (base) return;
    base = sqlite3_vfs_find(nullptr);
    // Version 2 is the one that adds xCurrentTimeInt64, which is filled in below.
    vfs.iVersion = 2;
    // SQLite allocates this many bytes for each file, so the block must hold our part and the
    // default layer's part behind it.
    vfs.szOsFile = int(sizeof(File)) + base->szOsFile;
    vfs.mxPathname = base->mxPathname;
    vfs.zName = kName;
    vfs.xOpen = openFile;
    vfs.xDelete = [](sqlite3_vfs*, const char* name, int syncDir) {
        // Deletes count as writes because, with a rollback journal, deleting the journal is the
        // step that commits a transaction.
        return failNow() ? SQLITE_IOERR_DELETE : base->xDelete(base, name, syncDir);
    };
    vfs.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* out) { return base->xAccess(base, name, flags, out); };
    vfs.xFullPathname = [](sqlite3_vfs*, const char* name, int n, char* out) {
        return base->xFullPathname(base, name, n, out);
    };
    vfs.xDlOpen = [](sqlite3_vfs*, const char* name) { return base->xDlOpen(base, name); };
    vfs.xDlError = [](sqlite3_vfs*, int n, char* out) { base->xDlError(base, n, out); };
    vfs.xDlSym = [](sqlite3_vfs*, void* lib, const char* sym) { return base->xDlSym(base, lib, sym); };
    vfs.xDlClose = [](sqlite3_vfs*, void* lib) { base->xDlClose(base, lib); };
    vfs.xRandomness = [](sqlite3_vfs*, int n, char* out) { return base->xRandomness(base, n, out); };
    vfs.xSleep = [](sqlite3_vfs*, int us) { return base->xSleep(base, us); };
    vfs.xCurrentTime = [](sqlite3_vfs*, double* out) { return base->xCurrentTime(base, out); };
    vfs.xGetLastError = [](sqlite3_vfs*, int n, char* out) { return base->xGetLastError(base, n, out); };
    vfs.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* out) { return base->xCurrentTimeInt64(base, out); };
    // The 0 keeps the default layer as the default, so only connections that ask for kName go
    // through this one.
    sqlite3_vfs_register(&vfs, 0);
}

// Restarts the count and clears fired, but leaves a fault set by failNext() pending.
void FaultyVfs::arm(int n, bool fromThenOn) { state = {n, 0, fromThenOn, false}; }
// Ends both kinds of fault. With target at 0, later calls are no longer counted.
void FaultyVfs::disarm() {
    state.target = 0;
    oneFault = {};
}
bool FaultyVfs::fired() { return state.fired; }
// Holds one fault at a time: a second call before the first is taken replaces it.
void FaultyVfs::failNext(Op op, int code) { oneFault = {op, code}; }

}  // namespace test
