#!/usr/bin/env python3
"""Fails when a delay-import slot of a Windows program points outside its code.

A delay-loaded function is called through a slot that at first holds the
address of a stub in the program's own code; the stub loads the DLL and
rewrites the slot. A slot that the linker left 0 (or pointing anywhere else)
sends the first call astray, so every slot must point into an executable
section of the image.

Usage: check-delay-imports.py <program.exe>...
"""
import re
import struct
import sys

IMAGE_SCN_MEM_EXECUTE = 0x20000000
IMAGE_SCN_MEM_WRITE = 0x80000000
DLL_NAME = re.compile(r"[\w.-]+\.dll", re.IGNORECASE)
ORDINAL_FLAG = {4: 0x80000000, 8: 0x8000000000000000}


class Image:
    def __init__(self, path):
        with open(path, "rb") as file:
            self.data = file.read()
        (pe_offset,) = struct.unpack_from("<I", self.data, 0x3C)
        if self.data[pe_offset : pe_offset + 4] != b"PE\0\0":
            raise ValueError("not a PE image")
        coff = pe_offset + 4
        section_count, optional_size = struct.unpack_from("<H12xH", self.data, coff + 2)
        optional = coff + 20
        (magic,) = struct.unpack_from("<H", self.data, optional)
        if magic == 0x10B:
            self.pointer_size = 4
            (self.image_base,) = struct.unpack_from("<I", self.data, optional + 28)
        elif magic == 0x20B:
            self.pointer_size = 8
            (self.image_base,) = struct.unpack_from("<Q", self.data, optional + 24)
        else:
            raise ValueError(f"unknown optional header magic {magic:#x}")
        self.sections = []
        for index in range(section_count):
            header = optional + optional_size + 40 * index
            virtual_size, rva, raw_size, raw_offset = struct.unpack_from("<4I", self.data, header + 8)
            (characteristics,) = struct.unpack_from("<I", self.data, header + 36)
            self.sections.append((rva, max(virtual_size, raw_size), raw_size, raw_offset, characteristics))

    def section_of(self, rva):
        for section in self.sections:
            if section[0] <= rva < section[0] + section[1]:
                return section
        return None

    def read(self, rva, size):
        """The bytes at rva as they are loaded: zero beyond a section's raw data."""
        section = self.section_of(rva)
        if section is None:
            raise ValueError(f"RVA {rva:#x} lies in no section")
        start, _, raw_size, raw_offset, _ = section
        inside = rva - start
        raw = self.data[raw_offset + inside : raw_offset + min(inside + size, raw_size)] if inside < raw_size else b""
        return raw + bytes(size - len(raw))

    def pointer(self, rva):
        return struct.unpack("<Q" if self.pointer_size == 8 else "<I", self.read(rva, self.pointer_size))[0]

    def string(self, rva, longest=256):
        start, size, _, _, _ = self.section_of(rva)
        return self.read(rva, min(longest, start + size - rva)).split(b"\0")[0].decode("ascii", "replace")

    def has_flag(self, rva, flag):
        section = self.section_of(rva)
        return section is not None and section[4] & flag != 0

    def is_code(self, address):
        return address >= self.image_base and self.has_flag(address - self.image_base, IMAGE_SCN_MEM_EXECUTE)

    def is_writable(self, rva):
        return self.has_flag(rva, IMAGE_SCN_MEM_WRITE)


def delay_descriptors(image):
    """The RVAs of the image's delay-import descriptors.

    ld leaves the delay-import data directory empty and puts each descriptor
    alone among the code, so they are found by their shape: attributes 1
    (RVAs), the RVA of a DLL's name, a module handle in writable data, and an
    IAT and a name table inside the image.
    """
    for rva, _, raw_size, raw_offset, _ in image.sections:
        for match in re.finditer(rb"\x01\0\0\0", image.data[raw_offset : raw_offset + raw_size]):
            offset = match.start()
            if offset % 4 or offset + 20 > raw_size:
                continue
            _, name, module, iat, name_table = struct.unpack_from("<5I", image.data, raw_offset + offset)
            if (
                image.section_of(name) is not None
                and DLL_NAME.fullmatch(image.string(name))
                and image.is_writable(module)
                and image.section_of(iat) is not None
                and image.section_of(name_table) is not None
            ):
                yield rva + offset


def faults(image):
    """One line for every delay-import slot that does not point into code."""
    found = []
    for descriptor in delay_descriptors(image):
        _, name, _, iat, name_table = struct.unpack("<5I", image.read(descriptor, 20))
        dll = image.string(name)
        index = 0
        while entry := image.pointer(name_table + index * image.pointer_size):
            if entry & ORDINAL_FLAG[image.pointer_size]:
                function = f"ordinal {entry & 0xFFFF}"
            else:
                function = image.string(entry + 2)
            slot = image.pointer(iat + index * image.pointer_size)
            if not image.is_code(slot):
                found.append(f"{dll} {function}: slot holds {slot:#x}, not an address in the program's code")
            index += 1
    return found


def main(paths):
    bad = False
    for path in paths:
        for fault in faults(Image(path)):
            print(f"{path}: {fault}", file=sys.stderr)
            bad = True
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
