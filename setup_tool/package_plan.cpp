#include "setup_tool/package_plan.h"

namespace setup_tool {

namespace {

// Before Windows 11 the first menu does not exist; without the files there
// is no package to register, though one registered before is still removed.
bool PackagesApply(const PackageSituation& situation) {
    return situation.windowsBuild >= kFirstWindows11Build && (situation.packageFilesBeside || !situation.registering);
}

PackagePlan PlanRegistration(const PackageSituation& situation) {
    PackagePlan plan;
    if (!situation.certificateTrusted) {
        // Only an administrator may add to the machine's store; whatever is
        // registered stays as it is until then.
        if (!situation.elevated) {
            plan.notice = PackageNotice::kNeedsAdministrator;
            return plan;
        }
        if (!situation.userTrusts) return plan;
        plan.steps.push_back(PackageStep::kTrustCertificate);
    }
    // The same version again would fail, and an older one would stay beside
    // the new: every version goes first.
    if (situation.packagePresent) plan.steps.push_back(PackageStep::kRemovePackages);
    plan.steps.push_back(PackageStep::kAddPackage);
    return plan;
}

PackagePlan PlanRemoval(const PackageSituation& situation) {
    PackagePlan plan;
    if (situation.packagePresent) plan.steps.push_back(PackageStep::kRemovePackages);
    if (situation.certificateTrusted) {
        if (situation.elevated)
            plan.steps.push_back(PackageStep::kDistrustCertificate);
        else
            plan.notice = PackageNotice::kTrustStaysUntilAdministrator;
    }
    return plan;
}

}  // namespace

bool AsksToTrust(const PackageSituation& situation) {
    return PackagesApply(situation) && situation.registering && situation.elevated && !situation.certificateTrusted;
}

PackagePlan PlanPackage(const PackageSituation& situation) {
    if (!PackagesApply(situation)) return {};
    return situation.registering ? PlanRegistration(situation) : PlanRemoval(situation);
}

}  // namespace setup_tool
