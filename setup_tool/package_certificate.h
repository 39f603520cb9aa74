#pragma once
// The certificate that ZOLT's sparse package is signed with (ZOLT.cer beside
// setup), and the Trusted People store that makes Windows trust it. The
// store is a parameter, so that tests use a scratch store.
#include <windows.h>
#include <wincrypt.h>

#include <string>

#include "classlib/system/unique_handle.h"

namespace setup_tool {

// The certificate in a DER file; empty when it cannot be read (the error is
// then in GetLastError).
classlib::UniqueCertContext LoadCertificate(const std::wstring& path);

// The local machine's Trusted People store, to read or to change; empty on
// failure (GetLastError says why).
classlib::UniqueCertStore OpenMachineTrustedPeople(bool forWriting);

// Windows trusts the certificate: it is in `trustedPeople`, or it chains to
// a trusted root (a certificate bought for signing).
bool IsCertificateTrusted(PCCERT_CONTEXT certificate, HCERTSTORE trustedPeople);

// Adds the certificate to the store, marked as setup's, so that the removal
// finds it again, and the certificates of earlier releases too. ERROR_SUCCESS
// or the system's error.
DWORD TrustCertificate(HCERTSTORE trustedPeople, PCCERT_CONTEXT certificate);

// Whether the store holds a certificate that setup added.
bool HoldsSetupsCertificate(HCERTSTORE trustedPeople);

// Removes every certificate that setup added, and only those.
DWORD DistrustSetupsCertificates(HCERTSTORE trustedPeople);

}  // namespace setup_tool
