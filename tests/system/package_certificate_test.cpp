// Setup's trust in the package's certificate, against scratch stores: a
// certificate added is trusted and marked as setup's, the removal takes
// setup's certificates and nothing else, and ZOLT.cer reads back from disk.
#include "setup_tool/package_certificate.h"

#include <windows.h>
#include <gtest/gtest.h>
#include <wincrypt.h>

#include <string>

#include "classlib/system/unique_handle.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace {

using classlib::UniqueCertContext;
using classlib::UniqueCertStore;
using namespace setup_tool;

// A new self-signed certificate of this subject, trusted by nobody.
UniqueCertContext SelfSigned(const wchar_t* subject) {
    BYTE encoded[256];
    DWORD size = sizeof(encoded);
    if (!::CertStrToNameW(X509_ASN_ENCODING, subject, CERT_X500_NAME_STR, nullptr, encoded, &size, nullptr)) return {};
    CERT_NAME_BLOB name{size, encoded};
    return UniqueCertContext(::CertCreateSelfSignCertificate(0, &name, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
}

UniqueCertStore ScratchStore() {
    return UniqueCertStore(::CertOpenStore(CERT_STORE_PROV_MEMORY, 0, 0, CERT_STORE_CREATE_NEW_FLAG, nullptr));
}

bool Holds(HCERTSTORE store, PCCERT_CONTEXT certificate) {
    return UniqueCertContext(
               ::CertFindCertificateInStore(store, X509_ASN_ENCODING, 0, CERT_FIND_EXISTING, certificate, nullptr))
               .get() != nullptr;
}

TEST(PackageCertificate, TrustIsAddedMarkedAndTakenAwayAgainAloneAmongOthers) {
    const UniqueCertContext ours = SelfSigned(L"CN=ZOLT");
    const UniqueCertContext earlier = SelfSigned(L"CN=ZOLT");
    const UniqueCertContext someoneElses = SelfSigned(L"CN=ZOLT");
    ASSERT_TRUE(ours && earlier && someoneElses);
    const UniqueCertStore store = ScratchStore();
    ASSERT_TRUE(store);
    ASSERT_TRUE(::CertAddCertificateContextToStore(store.get(), someoneElses.get(), CERT_STORE_ADD_NEW, nullptr));

    EXPECT_FALSE(IsCertificateTrusted(ours.get(), store.get()));
    EXPECT_FALSE(HoldsSetupsCertificate(store.get()));
    ASSERT_EQ(TrustCertificate(store.get(), earlier.get()), static_cast<DWORD>(ERROR_SUCCESS));
    ASSERT_EQ(TrustCertificate(store.get(), ours.get()), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_TRUE(IsCertificateTrusted(ours.get(), store.get()));
    EXPECT_TRUE(HoldsSetupsCertificate(store.get()));
    // Trusting it again changes nothing.
    EXPECT_EQ(TrustCertificate(store.get(), ours.get()), static_cast<DWORD>(ERROR_SUCCESS));

    EXPECT_EQ(DistrustSetupsCertificates(store.get()), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_FALSE(Holds(store.get(), ours.get()));
    EXPECT_FALSE(Holds(store.get(), earlier.get()));
    EXPECT_TRUE(Holds(store.get(), someoneElses.get()));
    EXPECT_FALSE(IsCertificateTrusted(ours.get(), store.get()));
    EXPECT_FALSE(HoldsSetupsCertificate(store.get()));
    EXPECT_FALSE(IsCertificateTrusted(ours.get(), nullptr));
}

TEST(PackageCertificate, TheCertificateFileReadsBackAndABadOneGivesNone) {
    const UniqueCertContext made = SelfSigned(L"CN=ZOLT");
    ASSERT_TRUE(made);
    const test_support::ScratchFolder scratch;
    const std::wstring path = scratch.Path() + L"\\証明書 ZOLT.cer";
    ASSERT_TRUE(test_support::WriteFileBytes(
        path, std::string(reinterpret_cast<const char*>(made.get()->pbCertEncoded), made.get()->cbCertEncoded)));
    const UniqueCertContext loaded = LoadCertificate(path);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(::CertCompareCertificate(X509_ASN_ENCODING, made.get()->pCertInfo, loaded.get()->pCertInfo));

    const std::wstring broken = scratch.Path() + L"\\broken.cer";
    ASSERT_TRUE(test_support::WriteFileBytes(broken, "not a certificate"));
    EXPECT_FALSE(LoadCertificate(broken));
    EXPECT_FALSE(LoadCertificate(scratch.Path() + L"\\missing.cer"));
}

}  // namespace
