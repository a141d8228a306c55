#pragma once
// Texts of the export commands: the results of the last run as CSV, the
// chart of the current tab as an image.

#include <string_view>

namespace olvasti {

inline constexpr std::string_view kCsvFilter = "CSV(*.csv)|*.csv";
inline constexpr std::string_view kImageFilter = "PNG(*.png)|*.png|SVG(*.svg)|*.svg|PDF(*.pdf)|*.pdf";
inline constexpr std::string_view kNoResultsMessage = "出力する結果がありません";
inline constexpr std::string_view kCsvWriteFailedMessage = "CSVを保存できませんでした。";
inline constexpr std::string_view kImageWriteFailedMessage = "画像を保存できませんでした。";
inline constexpr std::string_view kNotAChartTabMessage =
    "グラフのタブ（電子濃度・正孔濃度・フェルミ準位・バンドギャップ）を開いてから保存してください";
inline constexpr std::string_view kUnknownImageTypeMessage =
    "画像の形式はファイル名の拡張子で選んでください: .png, .svg, .pdf";

}  // namespace olvasti
