#pragma once
// Title row texts of the donor and acceptor lists, columns 0 to 2. The
// window writes them when it is built and the list operations again.

#include <array>
#include <string_view>

namespace olvasti {

inline constexpr int kImpurityListColumns = 3;
// Rows the lists show when empty; they grow as rows are added beyond.
inline constexpr int kImpurityListRows = 10;

inline constexpr std::array<std::string_view, kImpurityListColumns> kDonorListTitles{
    "ドナー", "ドナー密度ND", "ドナー準位ΔED"};
inline constexpr std::array<std::string_view, kImpurityListColumns> kAcceptorListTitles{
    "アクセプタ", "アクセプタ密度NA", "アクセプタ準位ΔEA"};

// An add whose density or level field is empty is refused with this.
inline constexpr std::string_view kEmptyFieldMessage = "値が入力されていません";

}  // namespace olvasti
