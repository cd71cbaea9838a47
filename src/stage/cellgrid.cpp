#include "stage/cellgrid.h"

namespace quorl {

RangeError::RangeError() : std::out_of_range("範囲チェックエラー") {}

int CellGrid::indexOf(int column, int row) {
    if (column < kMinColumn || column > kMaxColumn || row < kMinRow || row > kMaxRow) {
        throw RangeError();
    }
    return (column - kMinColumn) * kGridRows + (row - kMinRow);
}

}  // namespace quorl
