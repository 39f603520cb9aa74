#pragma once
// What setup does about the sparse package that puts ZOLT in Windows 11's
// first context menu, decided from what it finds. Pure: no Win32 call.
#include <vector>

namespace setup_tool {

// Windows 11 begins with this build.
inline constexpr unsigned long kFirstWindows11Build = 22000;

struct PackageSituation {
    bool registering = true;  // false: Unregister
    // The build of the running Windows, 0 when it cannot be told (Wine's
    // package manager is missing, so Wine counts as 0 too).
    unsigned long windowsBuild = 0;
    // ZOLTMenu.dll, ZOLT.msix and ZOLT.cer lie beside setup (needed to
    // register, not to remove).
    bool packageFilesBeside = false;
    bool elevated = false;
    // Register: Windows trusts ZOLT.cer. Unregister: the certificate that
    // setup added to the machine's Trusted People store is still there.
    bool certificateTrusted = false;
    // Some version of ZOLT's package is registered for this user.
    bool packagePresent = false;
    // The user's answer to the question whether to trust the certificate,
    // for a situation that asks it (AsksToTrust).
    bool userTrusts = false;
};

enum class PackageStep {
    kTrustCertificate,     // add ZOLT.cer to the machine's Trusted People
    kRemovePackages,       // every version of ZOLT's package, for this user
    kAddPackage,           // ZOLT.msix, its external location setup's folder
    kDistrustCertificate,  // remove what setup added to Trusted People
};

enum class PackageNotice {
    kNone,
    // The first menu needs Setup_ZOLT run once as an administrator.
    kNeedsAdministrator,
    // The certificate stays trusted until an administrator runs Unregister.
    kTrustStaysUntilAdministrator,
};

struct PackagePlan {
    std::vector<PackageStep> steps;  // in this order; a failing step ends the plan
    PackageNotice notice = PackageNotice::kNone;
};

// Whether setup asks the user before it plans: an elevated registration on
// Windows 11 whose certificate Windows does not trust yet.
bool AsksToTrust(const PackageSituation& situation);

PackagePlan PlanPackage(const PackageSituation& situation);

}  // namespace setup_tool
