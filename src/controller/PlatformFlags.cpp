/*
 * Tells iOS from Android by a case-sensitive search in the native stage's manufacturer text.
 * Without a stage the text is "desktop", which contains neither name, so both tests are false.
 */
#include "controller/PlatformFlags.h"

#include "platform/stage/NativeStage.h"

namespace controller {

std::string PlatformFlags::manufacturer() {
    if (!platform::NativeStage::exists()) return "desktop";
    return platform::NativeStage::instance().capabilities().manufacturer;
}

std::string PlatformFlags::osText() {
    if (!platform::NativeStage::exists()) return "desktop";
    return platform::NativeStage::instance().capabilities().os;
}

bool PlatformFlags::isIOS() {
    return manufacturer().find("iOS") != std::string::npos;
}

bool PlatformFlags::isAndroid() {
    return manufacturer().find("Android") != std::string::npos;
}

}  // namespace controller
