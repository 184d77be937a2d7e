#pragma once
#include <string>
#include <vector>

namespace game {

// The channel list of a build as the build tool keeps it. The client reads only some fields of the
// chosen rows (see ChannelHelper); the others are used when the build is made.
struct ChannelConfig {
    struct AndroidInfo {
        std::string ptName, chKey, fbId, chBundleId, chkeyStoreName, isSign, chkeystorePass, chkeyAliasName,
            chkeyAliasPass, chDesc, sdkRoot, GoogleAppId, FlurryId, appName, attributionKey, icon,
            defineSymbols, fbShareURL, delDirFromRoot, buildCode, publicType, startupmovietime,
            crashreportKey;
    };
    struct iOSInfo {
        std::string ptName, chKey, fbId, chBundleId, chDesc, sdkRoot, iOSAppId, FlurryId, appName, icon,
            attributionKey, defineSymbols, fbShareURL, delDirFromRoot, buildCode, publicType,
            startupmovietime, crashreportKey;
    };
    struct windowsInfo {
        std::string ptName, chKey, chBundleId, chDesc, sdkRoot, appName, icon, defineSymbols, delDirFromRoot,
            publicType, startupmovietime, crashreportKey;
    };

    std::string outputRoot;
    std::vector<AndroidInfo> Android;
    std::vector<iOSInfo> iOS;
    windowsInfo windows;
};

// The channel configuration of this build: which channel and publishing environment it belongs to.
// Lives once for the process; its rows are set up with the build.
class ChannelHelper {
public:
    enum class CRuntimePlatform { None = 0, IOS = 1, Android = 2, Window = 3 };

    static ChannelHelper& instance();

    ChannelConfig::AndroidInfo androidInfo;
    ChannelConfig::iOSInfo iOSInfo;
    ChannelConfig::windowsInfo windowInfo;
    CRuntimePlatform CurRuntimePlatform = CRuntimePlatform::None;

    // Fields of the row of the running platform; empty for None.
    std::string ptName() const;
    std::string chKey() const;
    std::string publicType() const;
    // The fields below exist only in the Android and iOS rows; Window gives the empty text.
    std::string fbId() const;
    std::string channelAppId() const;
    std::string FlurryId() const;
    std::string fbShareURL() const;
    std::string attributionKey() const;
    std::string buildCode() const;
    std::string crashreportKey() const;
    // Seconds of the start-up film; 0 when the text is not a number.
    double startupmovietime() const;

    // Back to an empty configuration (tests).
    void reset() { *this = ChannelHelper(); }

private:
    template <typename Field>
    std::string allRows(Field field) const;
    template <typename Field>
    std::string phoneRows(Field field) const;
};

}  // namespace game
