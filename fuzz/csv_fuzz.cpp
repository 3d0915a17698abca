// The localization table's CSV reader and its lookups.
#include "data/lt_csv_loader.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LTCSVLoader csv;
  csv.ReadMultiLine(fuzz::Text(data, size));
  const int rows = csv.GetRow();
  if (rows > 0) {
    const int cols = csv.GetCol();
    // The column goes first, then the row: 3 columns and 5 rows read cell (2, 4), and no columns
    // fall back to 0.
    csv.GetValueAt(cols > 0 ? cols - 1 : 0, rows - 1);
    csv.GetIndexsAtCol("KEY", 0);
    csv.GetIndexsAtRow("EN", 0);
  }
  return 0;
}
