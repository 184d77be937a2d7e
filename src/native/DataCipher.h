#pragma once
// C interface of the native library's data scrambling: authenticated encryption of saved and
// downloaded files. The key comes from a setting of the client (qvDataSetKey); nothing is built in.

#define QV_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

// Error codes written to *outCount when an entry point returns null.
enum {
    QV_DATA_NO_KEY = -1,     // qvDataSetKey has not been called with a usable secret
    QV_DATA_BAD_INPUT = -2,  // null or negative arguments
    QV_DATA_CORRUPT = -3,    // not our format, truncated, or the authentication failed
    QV_DATA_NO_MEMORY = -4,
};

// Derives the key from the secret text of the setting; 0 on success, QV_DATA_BAD_INPUT for an empty one.
QV_API int qvDataSetKey(const char* secret, int secretCount);
// Forgets the key (tests, and a client that closes its settings).
QV_API void qvDataClearKey(void);

// Scrambles plainCount bytes; returns the scrambled bytes (release with qvDataFree) and sets *outCount.
QV_API unsigned char* qvDataEncrypt(int plainCount, const unsigned char* plain, int* outCount);
// Restores what qvDataEncrypt made from exactly dataCount bytes; returns the plain bytes (release with
// qvDataFree) and sets *outCount. Any change to the bytes, or the wrong key, fails as a whole.
QV_API unsigned char* qvDataDecrypt(const unsigned char* data, int dataCount, int* outCount);
QV_API void qvDataFree(unsigned char* buffer);

#ifdef __cplusplus
}
#endif
