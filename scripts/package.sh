# Sourced by the other scripts: makes ZOLT's signed sparse package.
#   zolt_make_package <out folder> <version>
# Needs build.sh sourced first (zolt_repo).
# Writes ZOLT.msix and ZOLT.cer (the signing certificate, DER) into the
# folder. With ZOLT_SIGNING_PFX set it signs with that PKCS#12 file (its
# password in ZOLT_SIGNING_PASSWORD). Without, it makes a self-signed
# code-signing certificate for this package alone and destroys its private
# key once signed, so that trusting ZOLT.cer trusts nothing but this package.

# The version of the package: the one the program's resources carry, in the
# four parts that a package's version has.
zolt_product_version() {
    local version
    version=$(sed -n 's/.*VALUE "ProductVersion", "\([0-9.]*\)".*/\1/p' "$zolt_repo/folder_tool/res/zolt.rc")
    [[ -n $version ]] || { echo "No ProductVersion in folder_tool/res/zolt.rc" >&2; return 1; }
    echo "$version"
}

zolt_make_package() {
    local out=$1 version=$2 secrets status=0
    secrets=$(mktemp -d)
    mkdir -p "$out"
    (
        set -euo pipefail
        cd "$secrets"
        if [[ -n ${ZOLT_SIGNING_PFX:-} ]]; then
            local pass=(-passin env:ZOLT_SIGNING_PASSWORD)
            openssl pkcs12 -in "$ZOLT_SIGNING_PFX" "${pass[@]}" -nokeys -clcerts -out cert.pem
            openssl pkcs12 -in "$ZOLT_SIGNING_PFX" "${pass[@]}" -nocerts -nodes -out key.pem
        else
            # Ten years: Windows checks the certificate when it registers the
            # package, and the package carries no time stamp.
            openssl req -x509 -newkey rsa:3072 -sha256 -days 3650 -nodes -keyout key.pem -out cert.pem \
                -subj "/CN=ZOLT" -addext "basicConstraints=critical,CA:FALSE" \
                -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning" 2>/dev/null
        fi
        python3 "$zolt_repo/scripts/pack-msix.py" "$zolt_repo/menu_handler/package/AppxManifest.xml" \
            "$zolt_repo/product" "$version" cert.pem unsigned.msix
        rm -f "$out/ZOLT.msix"
        # The hash is the one that the block map names (SHA-256).
        osslsigncode sign -certs cert.pem -key key.pem -in unsigned.msix -out "$out/ZOLT.msix" >/dev/null
        openssl x509 -in cert.pem -outform DER -out "$out/ZOLT.cer"
    ) || status=$?
    # The private key goes whatever happened.
    find "$secrets" -type f -exec shred -u {} +
    rm -rf "$secrets"
    return $status
}
