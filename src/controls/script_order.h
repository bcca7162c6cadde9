// Putting a control's items into the order that a script's comparison gives.
#pragma once

#include <algorithm>
#include <vector>

namespace corvisto {

// A stable merge sort that asks `goes_later(a, b)` once for each comparison. It never looks outside its arrays, so
// no item is lost or read twice whatever the comparison answers: a script's may contradict itself. That is why the
// controls do not hand a script's comparison to the toolkit's sort, which can crash on one.
template <class T, class Comparison>
void merge_sort(std::vector<T>& items, Comparison goes_later) {
  std::vector<T> merged(items.size());
  for (size_t width = 1; width < items.size(); width *= 2) {
    for (size_t low = 0; low < items.size(); low += 2 * width) {
      const size_t middle = std::min(low + width, items.size());
      const size_t high = std::min(low + 2 * width, items.size());
      size_t left = low, right = middle, out = low;
      while (left < middle && right < high)
        merged[out++] = goes_later(items[left], items[right]) ? items[right++] : items[left++];
      while (left < middle) merged[out++] = items[left++];
      while (right < high) merged[out++] = items[right++];
    }
    items.swap(merged);
  }
}

}  // namespace corvisto
