#!/usr/bin/env python3
"""Checks the signed sparse package with readers that are not the packer's.

Python's zipfile unpacks it; every block of the block map is hashed and
inflated again on its own; the manifest is parsed and held to the
certificate, the program's version and the class ids; osslsigncode verifies
the signature, and no longer does once one byte of the package changes.

Usage: check-package.py <ZOLT.msix> <ZOLT.cer>
"""
import base64
import hashlib
import io
import os
import re
import runpy
import shutil
import struct
import subprocess
import sys
import tempfile
import types
import unittest
import xml.etree.ElementTree as ElementTree
import zipfile
import zlib

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BLOCK_SIZE = 65536
BLOCK_MAP = "{http://schemas.microsoft.com/appx/2010/blockmap}"
FOUNDATION = "{http://schemas.microsoft.com/appx/manifest/foundation/windows10}"
COM = "{http://schemas.microsoft.com/appx/manifest/com/windows10}"
UAP = "{http://schemas.microsoft.com/appx/manifest/uap/windows10}"
# The files that describe the package and are not in its block map.
FOOTPRINT = {"AppxBlockMap.xml", "[Content_Types].xml", "AppxSignature.p7x"}

PACKAGE = CERTIFICATE = None


def certificate_pem(folder):
    pem = os.path.join(folder, "ZOLT.pem")
    subprocess.run(["openssl", "x509", "-inform", "DER", "-in", CERTIFICATE, "-out", pem], check=True)
    return pem


def verify(package, pem):
    return subprocess.run(["osslsigncode", "verify", "-CAfile", pem, "-in", package], capture_output=True, text=True)


# Windows' short names where openssl's differ.
OPENSSL_NAMES = {"S": "ST", "E": "emailAddress"}


def windows_parts(publisher):
    """The (name, value) parts of a subject as Windows writes it:
    'CN=A, O="B, C"', a quoted value with its quotes doubled."""
    parts, at = [], 0
    while at < len(publisher):
        name, _, rest = publisher[at:].partition("=")
        at += len(name) + 1
        if rest.startswith('"'):
            end = at + 1
            while not (publisher[end] == '"' and publisher[end + 1 : end + 2] != '"'):
                end += 2 if publisher[end] == '"' else 1
            value, at = publisher[at + 1 : end].replace('""', '"'), end + 1
        else:
            end = publisher.find(",", at)
            end = len(publisher) if end < 0 else end
            value, at = publisher[at:end], end
        parts.append((OPENSSL_NAMES.get(name.strip(), name.strip()), value))
        at += 2 if publisher[at : at + 2] == ", " else 1
    return parts


def rfc2253_parts(subject):
    """The (name, value) parts of a subject as openssl prints it in RFC 2253 form."""
    parts = []
    for part in re.split(r"(?<!\\),", subject):
        name, _, value = part.partition("=")
        parts.append((name, re.sub(r"\\(.)", r"\1", value)))
    return parts


def check_block_map(test, package, raw):
    """Every file of `package` (a ZipFile of the bytes `raw`) in the block map
    with its size, the size of its local header, and each 64 KiB block's hash
    and compressed bytes, which inflate to that block alone."""
    block_map = ElementTree.fromstring(package.read("AppxBlockMap.xml"))
    test.assertEqual(block_map.get("HashMethod"), "http://www.w3.org/2001/04/xmlenc#sha256")
    files = {element.get("Name"): element for element in block_map.findall(BLOCK_MAP + "File")}
    payload = [info for info in package.infolist() if info.filename not in FOOTPRINT]
    test.assertEqual(sorted(files), sorted(info.filename.replace("/", "\\") for info in payload))
    for info in payload:
        with test.subTest(info.filename):
            element = files[info.filename.replace("/", "\\")]
            data = package.read(info)
            test.assertEqual(int(element.get("Size")), len(data))
            name_length, extra_length = struct.unpack_from("<HH", raw, info.header_offset + 26)
            local_header_size = 30 + name_length + extra_length
            test.assertEqual(int(element.get("LfhSize")), local_header_size)
            stored = info.header_offset + local_header_size
            blocks = element.findall(BLOCK_MAP + "Block")
            test.assertEqual(len(blocks), -(-len(data) // BLOCK_SIZE))
            for index, block in enumerate(blocks):
                plain = data[index * BLOCK_SIZE : (index + 1) * BLOCK_SIZE]
                test.assertEqual(base64.b64decode(block.get("Hash")), hashlib.sha256(plain).digest())
                size = int(block.get("Size"))
                test.assertEqual(zlib.decompressobj(-15).decompress(raw[stored : stored + size]), plain)
                stored += size
            test.assertEqual(stored, info.header_offset + local_header_size + info.compress_size)


class Package(unittest.TestCase):
    def setUp(self):
        self.zip = zipfile.ZipFile(PACKAGE)
        self.addCleanup(self.zip.close)
        with open(PACKAGE, "rb") as file:
            self.raw = file.read()

    def manifest(self):
        return ElementTree.fromstring(self.zip.read("AppxManifest.xml"))

    def test_every_entry_is_deflated_and_reads_back_with_its_crc(self):
        self.assertIsNone(self.zip.testzip())
        names = self.zip.namelist()
        self.assertEqual(names[0], "AppxManifest.xml")
        self.assertEqual(names[-3:], ["AppxBlockMap.xml", "[Content_Types].xml", "AppxSignature.p7x"])
        for info in self.zip.infolist():
            self.assertEqual(info.compress_type, zipfile.ZIP_DEFLATED, info.filename)

    def test_the_block_map_hashes_every_block_and_says_where_each_lies(self):
        check_block_map(self, self.zip, self.raw)

    def test_the_manifest_names_the_publisher_the_version_the_classes_and_the_logos(self):
        manifest = self.manifest()
        identity = manifest.find(FOUNDATION + "Identity")
        subject = subprocess.run(
            ["openssl", "x509", "-inform", "DER", "-in", CERTIFICATE, "-noout", "-subject", "-nameopt", "RFC2253"],
            check=True, capture_output=True, text=True).stdout.strip().removeprefix("subject=")
        self.assertEqual(windows_parts(identity.get("Publisher")), rfc2253_parts(subject))

        with open(os.path.join(REPO, "folder_tool", "res", "zolt.rc"), encoding="utf-8") as file:
            version = re.search(r'VALUE "ProductVersion", "([0-9.]+)"', file.read()).group(1)
        self.assertEqual(identity.get("Version"), ".".join((version.split(".") + ["0"] * 4)[:4]))
        self.assertEqual(identity.get("ProcessorArchitecture"), "neutral")
        with open(os.path.join(REPO, "product", "package_identity.h"), encoding="utf-8") as file:
            self.assertIn(f'kPackageName[] = L"{identity.get("Name")}"', file.read())

        with open(os.path.join(REPO, "product", "class_ids.h"), encoding="utf-8") as file:
            ids = dict(re.findall(r'k(\w+Command)ClassText\[\] = L"\{([0-9A-F-]+)\}"', file.read()))
        classes = [element.get("Id") for element in manifest.iter(COM + "Class")]
        self.assertEqual(classes, [ids["FolderCommand"], ids["SelectionCommand"]])
        verbs = {element.get("Clsid") for element in manifest.iter() if element.tag.endswith("}Verb")}
        self.assertEqual(verbs, set(classes))

        visuals = manifest.find(f"{FOUNDATION}Applications/{FOUNDATION}Application/{UAP}VisualElements")
        logos = [manifest.find(f"{FOUNDATION}Properties/{FOUNDATION}Logo").text,
                 visuals.get("Square150x150Logo"), visuals.get("Square44x44Logo")]
        for logo in logos:
            self.assertTrue(self.zip.read(logo.replace("\\", "/")).startswith(b"\x89PNG"), logo)

    def test_the_signature_verifies_and_fails_once_one_byte_changes(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        pem = certificate_pem(folder)
        result = verify(PACKAGE, pem)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

        changed = os.path.join(folder, "changed.msix")
        shutil.copyfile(PACKAGE, changed)
        info = self.zip.getinfo("AppxManifest.xml")
        at = info.header_offset + 30 + len(info.filename) + info.compress_size // 2
        with open(changed, "r+b") as file:
            file.seek(at)
            byte = file.read(1)
            file.seek(at)
            file.write(bytes([byte[0] ^ 0x01]))
        self.assertNotEqual(verify(changed, pem).returncode, 0)


def packer():
    # Run as a module, not as the command: its functions, without packing anything.
    return types.SimpleNamespace(**runpy.run_path(os.path.join(REPO, "scripts", "pack-msix.py")))


class Packer(unittest.TestCase):
    """What the package of one release does not reach: files of several blocks, and subjects of several parts."""

    def test_files_of_several_blocks_and_of_none_are_mapped_block_by_block(self):
        random = bytes((i * 7919 + (i >> 9)) % 251 for i in range(3 * BLOCK_SIZE + 100))
        files = {"AppxManifest.xml": b"<Package/>", "big/random.bin": random, "big/zeros.bin": bytes(2 * BLOCK_SIZE),
                 "empty.txt": b""}
        raw = packer().pack(files)
        with zipfile.ZipFile(io.BytesIO(raw)) as package:
            self.assertIsNone(package.testzip())
            check_block_map(self, package, raw)

    def test_a_subject_is_written_as_windows_writes_it(self):
        cases = [
            ("CN=ZOLT", "CN=ZOLT"),
            ("CN=Ortavel,O=Ortavel,ST=Tokyo,C=JP", "CN=Ortavel, O=Ortavel, S=Tokyo, C=JP"),
            (r"CN=Ortavel\, Inc.,C=JP", 'CN="Ortavel, Inc.", C=JP'),
        ]
        for rfc2253, windows in cases:
            self.assertEqual(packer().windows_subject(rfc2253), windows)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    PACKAGE, CERTIFICATE = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
