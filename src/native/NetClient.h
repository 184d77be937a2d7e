#pragma once
// C interface of the native library's transport, on ENet: connections to servers (and, for servers,
// listening ports), a reliable and an unreliable channel, and callbacks on the library's own service
// thread. Strings are NUL-terminated UTF-8, flags 0 or 1, ids 64-bit signed.

#include "native/DataCipher.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*NetOnNewConnection)(int type, long long newPeerId, long long newPeerNetId,
                                   const char* privateIp, int privatePort, const char* publicIp,
                                   int publicPort);
typedef void (*NetOnConnectionFail)(const char* ip, int port);
// `data` is valid only during the call.
typedef void (*NetOnMessage)(long long fromPeerNetId, long long uid, int cmd, const unsigned char* data,
                             int dataLen, long long occurredTime, long long currentTime);
typedef void (*NetOnDisconnect)(long long peerNetId, const char* reason);
typedef void (*NetOnAlreadyConnected)(long long peerNetId, const char* ip, int port);
typedef void (*NetOnPong)(const char* ip, int port, int ping);
typedef void (*NetOnPunchSuccess)(long long otherPeerNetId, int isSender);
typedef void (*NetOnPunchFail)(long long otherPeerNetId, int isSender);
typedef void (*NetOnPunchOtherFail)(long long fromPeerNetId, int reason, const char* reasonString);
typedef void (*NetOnNetUpdate)(void);
typedef void (*NetOnStopNet)(int stopReason);

// The eleven callback slots of startNet, in their order.
typedef struct NetCallbacks {
    NetOnNewConnection onNewConnnection;
    NetOnConnectionFail onConnectionFail;
    NetOnMessage onMessage;
    NetOnDisconnect onDisconnect;
    NetOnAlreadyConnected onAlreadyConnected;
    NetOnPong onPong;
    NetOnPunchSuccess onPunchSuccess;
    NetOnPunchFail onPunchFail;
    NetOnPunchOtherFail onPunchOtherFail;
    NetOnNetUpdate onNetUpdate;
    NetOnStopNet onStopNet;
} NetCallbacks;

// Peer types announced in the connection handshake (a connecting client announces itself as 1).
enum { NET_PEER_TYPE_CLIENT = 1, NET_PEER_TYPE_LOGIC = 2, NET_PEER_TYPE_ROOM = 4, NET_PEER_TYPE_LOGIN = 512 };

// Starts the service thread; returns the library's id (positive), or a negative value when it cannot
// start or is already running. Null callbacks are skipped.
QV_API long long startNet(NetOnNewConnection onNewConnnection, NetOnConnectionFail onConnectionFail,
                          NetOnMessage onMessage, NetOnDisconnect onDisconnect,
                          NetOnAlreadyConnected onAlreadyConnected, NetOnPong onPong,
                          NetOnPunchSuccess onPunchSuccess, NetOnPunchFail onPunchFail,
                          NetOnPunchOtherFail onPunchOtherFail, NetOnNetUpdate onNetUpdate,
                          NetOnStopNet onStopNet, const char* clientPublicIP, int isIPV6, int platform);
// Opens a connection; the outcome comes as onNewConnnection (once the remote end announced its type)
// or onConnectionFail with the host and port given here, also when the remote end has not answered
// within 8 s (or the update time-out, when one is set).
QV_API void connectTo(const char* host, int port);
// Closes one connection; with `notify` the library reports onDisconnect with the reason "closed".
QV_API void closeConnection(long long peerNetId, int notify);
// Servers: closes one connection so that the other end reports onDisconnect with the reason "repeat"
// (its login was taken over); nothing is reported here.
QV_API void kickConnection(long long peerNetId);
// Stops the library; onStopNet(stopReason) is its last callback. Returns once the thread has ended.
QV_API void shutdownNet(int stopReason);
QV_API void sendMsg(long long toPeerNetId, long long uid, int cmd, const unsigned char* data, int dataLength,
                    int reliable, int broadcast, int useTimestamp);
// Average round trip in ms, -1 when there is none.
QV_API int getAveragePing(long long peerNetId);
// Silence in ms after which a connection (or a connection attempt) counts as lost; 0 = ENet's default.
// Applies to connections opened afterwards.
QV_API void setUpdateTimeout(int milliseconds);
QV_API int getUpdateTimeout(void);
// Servers and tests: an outage of one connection for `milliseconds`, both ways: what the remote end sends
// to that port is dropped (its new connection attempts too) and nothing sent reaches it; afterwards the
// connection talks again if it has not timed out meanwhile. 1 when the connection exists, else 0.
QV_API int blackoutConnection(long long peerNetId, int milliseconds);
// Servers: listens on host:port (0 = a free port) and announces `peerType` to whoever connects;
// returns the bound port or -1. Needs a started library. onNewConnnection of an incoming connection
// gives the remote address as private and the listening host and port as public.
QV_API int listenOn(const char* host, int port, int peerType);

#ifdef __cplusplus
}
#endif
