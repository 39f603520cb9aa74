// What setup does about the package of Windows 11's first menu, as a table
// of what it finds: the Windows build, elevation, trust in the certificate,
// a package already there, and the user's answer.
#include "setup_tool/package_plan.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace setup_tool;
using Step = PackageStep;

constexpr unsigned long kWindows10 = 19045;
constexpr unsigned long kWindows11 = 22631;

struct Case {
    const char* what;
    PackageSituation situation;
    bool asks;
    std::vector<PackageStep> steps;
    PackageNotice notice;
};

PackageSituation Registering(unsigned long build, bool elevated, bool trusted, bool present, bool answer = false) {
    return {true, build, true, elevated, trusted, present, answer};
}

PackageSituation Unregistering(unsigned long build, bool elevated, bool trusted, bool present) {
    return {false, build, false, elevated, trusted, present, false};
}

TEST(PackagePlan, EachSituationHasItsStepsAndItsOneNotice) {
    const auto none = PackageNotice::kNone;
    const Case cases[] = {
        {"Windows 10", Registering(kWindows10, true, false, false), false, {}, none},
        {"Wine, which reports no build", Registering(0, true, false, true), false, {}, none},
        {"removal before Windows 11", Unregistering(kWindows10, true, true, true), false, {}, none},
        {"the first Windows 11 build",
         Registering(kFirstWindows11Build, false, true, false),
         false,
         {Step::kAddPackage},
         none},
        {"trusted, none there", Registering(kWindows11, false, true, false), false, {Step::kAddPackage}, none},
        {"trusted, an older version there",
         Registering(kWindows11, false, true, true),
         false,
         {Step::kRemovePackages, Step::kAddPackage},
         none},
        {"untrusted, elevated, yes",
         Registering(kWindows11, true, false, false, true),
         true,
         {Step::kTrustCertificate, Step::kAddPackage},
         none},
        {"untrusted, elevated, yes, one there",
         Registering(kWindows11, true, false, true, true),
         true,
         {Step::kTrustCertificate, Step::kRemovePackages, Step::kAddPackage},
         none},
        {"untrusted, elevated, no", Registering(kWindows11, true, false, true, false), true, {}, none},
        {"untrusted, not elevated",
         Registering(kWindows11, false, false, true),
         false,
         {},
         PackageNotice::kNeedsAdministrator},
        {"removal by an administrator",
         Unregistering(kWindows11, true, true, true),
         false,
         {Step::kRemovePackages, Step::kDistrustCertificate},
         none},
        {"removal with nothing there", Unregistering(kWindows11, true, false, false), false, {}, none},
        {"removal by a user, certificate trusted",
         Unregistering(kWindows11, false, true, true),
         false,
         {Step::kRemovePackages},
         PackageNotice::kTrustStaysUntilAdministrator},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AsksToTrust(c.situation), c.asks);
        const PackagePlan plan = PlanPackage(c.situation);
        EXPECT_EQ(plan.steps, c.steps);
        EXPECT_EQ(plan.notice, c.notice);
    }
}

// Without ZOLT.msix beside it, setup registers no package and asks nothing;
// a package registered before is removed all the same.
TEST(PackagePlan, WithoutThePackageFilesOnlyARemovalHappens) {
    PackageSituation registering = Registering(kWindows11, true, false, true, true);
    registering.packageFilesBeside = false;
    EXPECT_FALSE(AsksToTrust(registering));
    EXPECT_TRUE(PlanPackage(registering).steps.empty());
    EXPECT_EQ(PlanPackage(registering).notice, PackageNotice::kNone);

    PackageSituation removing = Unregistering(kWindows11, true, false, true);
    EXPECT_EQ(PlanPackage(removing).steps, std::vector<PackageStep>{Step::kRemovePackages});
}

}  // namespace
