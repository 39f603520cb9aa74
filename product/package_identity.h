#pragma once
// The name of ZOLT's sparse package, written once: the manifest gets it from
// here (scripts/pack-msix.py reads this file), setup finds and removes the
// package by it.

namespace product {

inline constexpr wchar_t kPackageName[] = L"Ortavel.ZOLT";

}  // namespace product
