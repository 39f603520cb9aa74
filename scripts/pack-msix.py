#!/usr/bin/env python3
"""Packs ZOLT's sparse package: a ZIP that Windows reads as an MSIX package.

Written from the published description of the format: the files of the
package (here the manifest and the logos it names) deflated, then
AppxBlockMap.xml (the SHA-256 of every 64 KiB block of every file, and the
number of bytes each block takes in the package), then [Content_Types].xml.
The package is unsigned; osslsigncode adds AppxSignature.p7x.

The publisher in the manifest is the signing certificate's subject, written
as Windows writes it: the most specific part first, ", " between the parts,
"S" for a state, a value with a separator in it in double quotes.

Usage: pack-msix.py <template> <product folder> <version> <certificate.pem> <out.msix>
"""
import base64
import hashlib
import os
import re
import runpy
import struct
import subprocess
import sys
import zlib
from xml.sax.saxutils import escape, quoteattr

BLOCK_SIZE = 64 * 1024
LOCAL_HEADER = struct.Struct("<IHHHHHIIIHH")
CENTRAL_HEADER = struct.Struct("<IHHHHHHIIIHHHHHII")
END_OF_CENTRAL = struct.Struct("<IHHHHIIH")
DEFLATED = 8
STORED = 0  # for an empty file alone, which has no block to deflate
VERSION_NEEDED = 20  # deflate
# 1980-01-01 00:00, the earliest a ZIP can say: the same input packs to the same bytes.
DOS_TIME, DOS_DATE = 0, (0 << 9) | (1 << 5) | 1

LOGOS = {
    "Assets/StoreLogo.png": 50,
    "Assets/Square150x150Logo.png": 150,
    "Assets/Square44x44Logo.png": 44,
}


def product_values(product):
    """What the files of the product folder write once: the class ids (as
    text, without braces) and the package's name."""
    with open(os.path.join(product, "class_ids.h"), encoding="utf-8") as file:
        ids = dict(re.findall(r'k(\w+)ClassText\[\] = L"\{([0-9A-Fa-f-]{36})\}"', file.read()))
    with open(os.path.join(product, "package_identity.h"), encoding="utf-8") as file:
        name = re.search(r'kPackageName\[\] = L"([A-Za-z0-9.-]+)"', file.read()).group(1)
    return {"FOLDER_COMMAND_CLASS": ids["FolderCommand"], "SELECTION_COMMAND_CLASS": ids["SelectionCommand"],
            "PACKAGE_NAME": name}


# Where openssl's short names differ from Windows'.
WINDOWS_ATTRIBUTE_NAMES = {"ST": "S", "emailAddress": "E"}


def windows_subject(rfc2253):
    """A subject in RFC 2253 form ("CN=A\\, B,O=C") as Windows writes it ('CN="A, B", O=C')."""
    parts, value, escaped = [], "", False
    for character in rfc2253:
        if escaped:
            value += character
            escaped = False
        elif character == "\\":
            escaped = True
        elif character in ",+":
            parts.append(value)
            value = ""
        else:
            value += character
    parts.append(value)
    written = []
    for part in parts:
        name, _, text = part.partition("=")
        if any(c in text for c in ',+="<>#;') or text != text.strip():
            text = '"' + text.replace('"', '""') + '"'
        written.append(f"{WINDOWS_ATTRIBUTE_NAMES.get(name, name)}={text}")
    return ", ".join(written)


def certificate_subject(certificate):
    """The subject of a PEM certificate, as Windows writes it."""
    line = subprocess.run(["openssl", "x509", "-in", certificate, "-noout", "-subject", "-nameopt", "RFC2253"],
                          check=True, capture_output=True, text=True).stdout.strip()
    return windows_subject(line.removeprefix("subject="))


def four_part_version(version):
    parts = version.split(".")
    if not 1 <= len(parts) <= 4 or not all(part.isdigit() and int(part) <= 65535 for part in parts):
        raise ValueError(f"a package version is up to four numbers of 0 to 65535: {version!r}")
    return ".".join(parts + ["0"] * (4 - len(parts)))


def manifest(template, product, version, publisher):
    with open(template, encoding="utf-8") as file:
        text = file.read()
    values = product_values(product)
    values["VERSION"] = four_part_version(version)
    # Inside an attribute in double quotes: quoteattr adds the quotes, which go again.
    values["PUBLISHER"] = quoteattr(publisher, {'"': "&quot;"})[1:-1]
    text = re.sub(r"@(\w+)@", lambda match: values[match.group(1)], text)
    return text.encode("utf-8")


def icon_picture():
    """ZOLT.exe's picture, as scripts/make-icons.py draws it on a 32-unit grid."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-icons.py")
    icons = runpy.run_path(path)
    return icons["PALETTE"], icons["layered"](icons["folder"], icons["plus"])


def png(size, palette, picture):
    """A square RGBA PNG of the picture, sampled at `size` pixels."""
    rows = b""
    for y in range(size):
        rows += b"\0"  # no filter
        for x in range(size):
            index = picture(x * 32 // size, y * 32 // size)
            rows += bytes(palette[index]) + b"\xff" if index is not None else b"\0\0\0\0"

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def deflated_blocks(data):
    """The raw deflate stream of `data`, cut at every 64 KiB of input so that
    each block's compressed bytes stand alone, and each block's hash and size."""
    compressor = zlib.compressobj(9, zlib.DEFLATED, -15)
    stream, blocks = b"", []
    starts = range(0, len(data), BLOCK_SIZE)
    for start in starts:
        block = data[start : start + BLOCK_SIZE]
        last = start + BLOCK_SIZE >= len(data)
        out = compressor.compress(block) + compressor.flush(zlib.Z_FINISH if last else zlib.Z_FULL_FLUSH)
        stream += out
        blocks.append((base64.b64encode(hashlib.sha256(block).digest()).decode("ascii"), len(out)))
    return stream, blocks


class Zip:
    def __init__(self):
        self.data = b""
        self.central = b""
        self.count = 0

    def add(self, name, payload, compressed):
        """Adds an entry; returns the size of its local header."""
        encoded = name.encode("utf-8")
        crc = zlib.crc32(payload)
        method = DEFLATED if payload else STORED
        local = LOCAL_HEADER.pack(0x04034B50, VERSION_NEEDED, 0, method, DOS_TIME, DOS_DATE, crc, len(compressed),
                                  len(payload), len(encoded), 0) + encoded
        self.central += CENTRAL_HEADER.pack(0x02014B50, VERSION_NEEDED, VERSION_NEEDED, 0, method, DOS_TIME, DOS_DATE,
                                            crc, len(compressed), len(payload), len(encoded), 0, 0, 0, 0, 0,
                                            len(self.data)) + encoded
        self.data += local + compressed
        self.count += 1
        return len(local)

    def bytes(self):
        end = END_OF_CENTRAL.pack(0x06054B50, 0, 0, self.count, self.count, len(self.central), len(self.data), 0)
        return self.data + self.central + end


def content_types(names):
    extensions = sorted({name.rsplit(".", 1)[1] for name in names if name != "AppxManifest.xml"})
    defaults = "".join(f'<Default Extension="{extension}" ContentType="{KNOWN_TYPES.get(extension, OTHER_TYPE)}"/>'
                       for extension in extensions)
    return ('<?xml version="1.0" encoding="UTF-8"?>'
            '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
            f"{defaults}"
            '<Override PartName="/AppxManifest.xml" ContentType="application/vnd.ms-appx.manifest+xml"/>'
            '<Override PartName="/AppxBlockMap.xml" ContentType="application/vnd.ms-appx.blockmap+xml"/>'
            "</Types>").encode("utf-8")


KNOWN_TYPES = {"png": "image/png"}
OTHER_TYPE = "application/octet-stream"


def pack(files):
    """The package of `files` (name -> bytes, names with '/'), in their order."""
    archive = Zip()
    entries = []
    for name, payload in files.items():
        stream, blocks = deflated_blocks(payload)
        header_size = archive.add(name, payload, stream)
        blocks_xml = "".join(f'<Block Hash="{digest}" Size="{size}"/>' for digest, size in blocks)
        entries.append(f"<File Name={quoteattr(name.replace('/', chr(92)))} Size=\"{len(payload)}\" "
                       f'LfhSize="{header_size}">{blocks_xml}</File>')
    block_map = ('<?xml version="1.0" encoding="UTF-8"?>'
                 '<BlockMap xmlns="http://schemas.microsoft.com/appx/2010/blockmap" '
                 'HashMethod="http://www.w3.org/2001/04/xmlenc#sha256">' + "".join(entries) + "</BlockMap>")
    for name, payload in (("AppxBlockMap.xml", block_map.encode("utf-8")), ("[Content_Types].xml", content_types(files))):
        archive.add(name, payload, deflated_blocks(payload)[0])
    return archive.bytes()


def main(arguments):
    if len(arguments) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    template, product, version, certificate, out = arguments
    files = {"AppxManifest.xml": manifest(template, product, version, certificate_subject(certificate))}
    palette, picture = icon_picture()
    for name, size in LOGOS.items():
        files[name] = png(size, palette, picture)
    with open(out, "wb") as file:
        file.write(pack(files))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
