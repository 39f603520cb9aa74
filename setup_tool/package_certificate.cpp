#include "setup_tool/package_certificate.h"

#include <string_view>

namespace setup_tool {

namespace {

// What marks a certificate in the store as the one setup added.
constexpr std::wstring_view kSetupsMark = L"ZOLT (Setup_ZOLT)";

bool IsSetupsCertificate(PCCERT_CONTEXT certificate) {
    // A longer name does not fit and is not the mark.
    wchar_t name[64] = {};
    DWORD size = sizeof(name) - sizeof(wchar_t);
    return ::CertGetCertificateContextProperty(certificate, CERT_FRIENDLY_NAME_PROP_ID, name, &size) &&
           std::wstring_view(name) == kSetupsMark;
}

// Windows' own trust, for a certificate that a trusted authority issued.
bool ChainsToTrustedRoot(PCCERT_CONTEXT certificate) {
    CERT_CHAIN_PARA parameters{};
    parameters.cbSize = sizeof(parameters);
    classlib::UniqueCertChain chain;
    if (!::CertGetCertificateChain(nullptr, certificate, nullptr, nullptr, &parameters, 0, nullptr, chain.put()))
        return false;
    return chain.get()->TrustStatus.dwErrorStatus == CERT_TRUST_NO_ERROR;
}

}  // namespace

classlib::UniqueCertContext LoadCertificate(const std::wstring& path) {
    const void* found = nullptr;
    if (!::CryptQueryObject(CERT_QUERY_OBJECT_FILE, path.c_str(), CERT_QUERY_CONTENT_FLAG_CERT,
                            CERT_QUERY_FORMAT_FLAG_ALL, 0, nullptr, nullptr, nullptr, nullptr, nullptr, &found))
        return {};
    return classlib::UniqueCertContext(static_cast<PCCERT_CONTEXT>(found));
}

classlib::UniqueCertStore OpenMachineTrustedPeople(bool forWriting) {
    const DWORD access = forWriting ? 0 : CERT_STORE_READONLY_FLAG;
    return classlib::UniqueCertStore(
        ::CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, CERT_SYSTEM_STORE_LOCAL_MACHINE | access, L"TrustedPeople"));
}

bool IsCertificateTrusted(PCCERT_CONTEXT certificate, HCERTSTORE trustedPeople) {
    if (trustedPeople != nullptr) {
        const classlib::UniqueCertContext held(::CertFindCertificateInStore(
            trustedPeople, X509_ASN_ENCODING | PKCS_7_ASN_ENCODING, 0, CERT_FIND_EXISTING, certificate, nullptr));
        if (held) return true;
    }
    return ChainsToTrustedRoot(certificate);
}

DWORD TrustCertificate(HCERTSTORE trustedPeople, PCCERT_CONTEXT certificate) {
    classlib::UniqueCertContext added;
    if (!::CertAddCertificateContextToStore(trustedPeople, certificate, CERT_STORE_ADD_REPLACE_EXISTING, added.put()))
        return ::GetLastError();
    std::wstring mark(kSetupsMark);
    CRYPT_DATA_BLOB name{static_cast<DWORD>((mark.size() + 1) * sizeof(wchar_t)), reinterpret_cast<BYTE*>(mark.data())};
    if (!::CertSetCertificateContextProperty(added.get(), CERT_FRIENDLY_NAME_PROP_ID, 0, &name))
        return ::GetLastError();
    return ERROR_SUCCESS;
}

bool HoldsSetupsCertificate(HCERTSTORE trustedPeople) {
    for (PCCERT_CONTEXT certificate = ::CertEnumCertificatesInStore(trustedPeople, nullptr); certificate != nullptr;
         certificate = ::CertEnumCertificatesInStore(trustedPeople, certificate)) {
        if (IsSetupsCertificate(certificate)) {
            ::CertFreeCertificateContext(certificate);
            return true;
        }
    }
    return false;
}

DWORD DistrustSetupsCertificates(HCERTSTORE trustedPeople) {
    DWORD error = ERROR_SUCCESS;
    PCCERT_CONTEXT certificate = ::CertEnumCertificatesInStore(trustedPeople, nullptr);
    while (certificate != nullptr) {
        if (!IsSetupsCertificate(certificate)) {
            certificate = ::CertEnumCertificatesInStore(trustedPeople, certificate);
            continue;
        }
        // Deleting frees the context handed to it, and the enumeration goes on
        // from a copy of it.
        const PCCERT_CONTEXT doomed = ::CertDuplicateCertificateContext(certificate);
        certificate = ::CertEnumCertificatesInStore(trustedPeople, certificate);
        if (!::CertDeleteCertificateFromStore(doomed) && error == ERROR_SUCCESS) error = ::GetLastError();
    }
    return error;
}

}  // namespace setup_tool
