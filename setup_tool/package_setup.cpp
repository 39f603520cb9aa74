#include "setup_tool/package_setup.h"

#include <string>
#include <vector>

#include "classlib/system/error_text.h"
#include "classlib/system/module_path.h"
#include "classlib/system/ui_text.h"
#include "classlib/ui/message_dialog.h"
#include "setup_tool/package_certificate.h"
#include "setup_tool/package_commands.h"
#include "setup_tool/package_plan.h"
#include "setup_tool/powershell.h"
#include "setup_tool/res/package_text_ids.h"
#include "setup_tool/windows_build.h"

namespace setup_tool {

namespace {

constexpr wchar_t kPackageFile[] = L"ZOLT.msix";
constexpr wchar_t kCertificateFile[] = L"ZOLT.cer";
constexpr wchar_t kHandlerFile[] = L"ZOLTMenu.dll";

// Setup's folder, with its trailing backslash.
std::wstring SetupFolder() {
    std::wstring path = classlib::OwnModulePath();
    path.resize(path.find_last_of(L'\\') + 1);
    return path;
}

bool Exists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// What the steps need and what they found to say.
struct PackageRun {
    std::wstring folder = SetupFolder();
    classlib::UniqueCertContext certificate;
    std::vector<std::wstring> failures;

    void Fail(unsigned textId, const std::wstring& reason) { failures.push_back(classlib::UiText(textId, {reason})); }
};

bool PackagePresent() {
    const PowerShellResult listed = RunPowerShell(ListPackagesScript());
    return listed.Succeeded() && listed.output.find_first_not_of(L" \r\n") != std::wstring::npos;
}

void RunStep(PackageStep step, PackageRun& run) {
    switch (step) {
        case PackageStep::kTrustCertificate: {
            const classlib::UniqueCertStore store = OpenMachineTrustedPeople(true);
            const DWORD error = store ? TrustCertificate(store.get(), run.certificate.get()) : ::GetLastError();
            if (error != ERROR_SUCCESS) run.Fail(IDS_SETUP_CANNOT_TRUST, classlib::SystemErrorText(error));
            return;
        }
        case PackageStep::kDistrustCertificate: {
            const classlib::UniqueCertStore store = OpenMachineTrustedPeople(true);
            const DWORD error = store ? DistrustSetupsCertificates(store.get()) : ::GetLastError();
            if (error != ERROR_SUCCESS) run.Fail(IDS_SETUP_CANNOT_DISTRUST, classlib::SystemErrorText(error));
            return;
        }
        case PackageStep::kRemovePackages: {
            const PowerShellResult removed = RunPowerShell(RemovePackagesScript());
            if (!removed.Succeeded()) run.Fail(IDS_SETUP_CANNOT_REMOVE_PACKAGE, removed.Reason());
            return;
        }
        case PackageStep::kAddPackage: {
            // The folder without its backslash, as the external location.
            const std::wstring external = run.folder.substr(0, run.folder.size() - 1);
            const PowerShellResult added = RunPowerShell(AddPackageScript(run.folder + kPackageFile, external));
            if (!added.Succeeded()) run.Fail(IDS_SETUP_CANNOT_ADD_PACKAGE, added.Reason());
            return;
        }
    }
}

void Run(HWND owner, bool registering, bool elevated) {
    PackageRun run;
    PackageSituation situation;
    situation.registering = registering;
    situation.windowsBuild = RunningWindowsBuild();
    situation.elevated = elevated;
    if (situation.windowsBuild < kFirstWindows11Build) return;
    situation.packageFilesBeside = Exists(run.folder + kPackageFile) && Exists(run.folder + kHandlerFile);
    run.certificate = LoadCertificate(run.folder + kCertificateFile);
    if (registering) {
        situation.packageFilesBeside = situation.packageFilesBeside && run.certificate;
        const classlib::UniqueCertStore store = OpenMachineTrustedPeople(false);
        situation.certificateTrusted = run.certificate && IsCertificateTrusted(run.certificate.get(), store.get());
    } else if (const classlib::UniqueCertStore store = OpenMachineTrustedPeople(false)) {
        situation.certificateTrusted = HoldsSetupsCertificate(store.get());
    }
    situation.packagePresent = PackagePresent();
    if (AsksToTrust(situation)) {
        situation.userTrusts = ::MessageBoxW(owner, classlib::UiText(IDS_SETUP_TRUST_QUESTION).c_str(), L"ZOLT",
                                             MB_YESNO | MB_ICONQUESTION) == IDYES;
    }

    const PackagePlan plan = PlanPackage(situation);
    for (const PackageStep step : plan.steps) {
        RunStep(step, run);
        if (!run.failures.empty()) break;
    }
    std::wstring said;
    for (const std::wstring& failure : run.failures) said += (said.empty() ? L"" : L"\r\n") + failure;
    if (plan.notice == PackageNotice::kNeedsAdministrator) said = classlib::UiText(IDS_SETUP_MENU_NEEDS_ADMINISTRATOR);
    if (plan.notice == PackageNotice::kTrustStaysUntilAdministrator)
        said += (said.empty() ? L"" : L"\r\n") + classlib::UiText(IDS_SETUP_TRUST_STAYS);
    if (!said.empty()) classlib::ShowMessagePos(said, -1, -1);
}

}  // namespace

void RegisterPackage(HWND owner, bool elevated) { Run(owner, true, elevated); }
void UnregisterPackage(HWND owner, bool elevated) { Run(owner, false, elevated); }

}  // namespace setup_tool
