// Records the order in which a program's functions first run, for the linker's symbol ordering file
// (scripts/code-order.sh). Preloaded into the traced program (LD_PRELOAD), it puts a breakpoint on the
// first byte of every function CODE_ORDER_FUNCTIONS lists (offsets from the program's load address, in
// hex, one a line); the first time a function runs, its breakpoint is taken out again and its offset
// appended to CODE_ORDER_OUT. Only the program whose path contains CODE_ORDER_PROGRAM is traced.
#define _GNU_SOURCE
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

static unsigned long loadAddress, codeStart, codeEnd;
static unsigned long* offsets;  // sorted, unique
static unsigned char* firstBytes;
static size_t count;
static int out = -1;

static void writeOffset(unsigned long value) {
    char digits[24], line[24];
    int n = 0, m = 0;
    do {
        digits[n++] = "0123456789abcdef"[value & 15];
        value >>= 4;
    } while (value);
    while (n) line[m++] = digits[--n];
    line[m++] = '\n';
    if (write(out, line, m) < 0) return;
}

static void onTrap(int signal, siginfo_t* info, void* context) {
    (void)signal;
    (void)info;
    ucontext_t* uc = context;
    const unsigned long at = uc->uc_mcontext.gregs[REG_RIP] - 1;
    if (at >= codeStart && at < codeEnd) {
        const unsigned long offset = at - loadAddress;
        size_t lo = 0, hi = count;
        while (lo < hi) {
            const size_t mid = lo + (hi - lo) / 2;
            if (offsets[mid] < offset)
                lo = mid + 1;
            else
                hi = mid;
        }
        if (lo < count && offsets[lo] == offset) {
            // Another thread may have met the same breakpoint first: then it is gone already.
            volatile unsigned char* code = (volatile unsigned char*)at;
            if (*code == 0xCC) {
                *code = firstBytes[lo];
                writeOffset(offset);
            }
            uc->uc_mcontext.gregs[REG_RIP] = at;
            return;
        }
    }
    // Not one of ours: the program's own breakpoint, with the default action.
    struct sigaction fallback;
    memset(&fallback, 0, sizeof fallback);
    fallback.sa_handler = SIG_DFL;
    sigaction(SIGTRAP, &fallback, NULL);
    raise(SIGTRAP);
}

static int byValue(const void* a, const void* b) {
    const unsigned long x = *(const unsigned long*)a, y = *(const unsigned long*)b;
    return x < y ? -1 : x > y;
}

__attribute__((constructor)) static void startTrace(void) {
    const char* outFile = getenv("CODE_ORDER_OUT");
    const char* listFile = getenv("CODE_ORDER_FUNCTIONS");
    const char* program = getenv("CODE_ORDER_PROGRAM");
    if (!outFile || !listFile || !program) return;
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length < 0) return;
    self[length] = 0;
    if (!strstr(self, program)) return;

    FILE* maps = fopen("/proc/self/maps", "r");
    if (!maps) return;
    char line[8192];
    while (fgets(line, sizeof line, maps)) {
        unsigned long start, end, fileOffset;
        char mode[8], path[4096] = "";
        if (sscanf(line, "%lx-%lx %7s %lx %*s %*s %4095s", &start, &end, mode, &fileOffset, path) < 4 ||
            strcmp(path, self) != 0)
            continue;
        if (fileOffset == 0 && !loadAddress) loadAddress = start;
        if (mode[2] == 'x') {
            codeStart = start;
            codeEnd = end;
        }
    }
    fclose(maps);
    if (!codeEnd) return;

    FILE* list = fopen(listFile, "r");
    if (!list) return;
    size_t capacity = 1 << 16;
    offsets = malloc(capacity * sizeof *offsets);
    unsigned long value;
    while (offsets && fscanf(list, "%lx", &value) == 1) {
        if (count == capacity) offsets = realloc(offsets, (capacity *= 2) * sizeof *offsets);
        if (offsets) offsets[count++] = value;
    }
    fclose(list);
    if (!offsets) return;
    qsort(offsets, count, sizeof *offsets, byValue);
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        const unsigned long at = loadAddress + offsets[i];
        if ((kept == 0 || offsets[kept - 1] != offsets[i]) && at >= codeStart && at < codeEnd)
            offsets[kept++] = offsets[i];
    }
    count = kept;
    firstBytes = malloc(count ? count : 1);
    out = open(outFile, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
    if (!firstBytes || out < 0) return;

    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_sigaction = onTrap;
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigaction(SIGTRAP, &action, NULL);
    if (mprotect((void*)codeStart, codeEnd - codeStart, PROT_READ | PROT_WRITE | PROT_EXEC) != 0) return;
    for (size_t i = 0; i < count; ++i) {
        unsigned char* code = (unsigned char*)(loadAddress + offsets[i]);
        firstBytes[i] = *code;
        *code = 0xCC;
    }
}
