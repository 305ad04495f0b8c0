#pragma once
// The per-launch invoke key the bridge script presents with every request.

#include <cstddef>
#include <span>
#include <string>

namespace vh::host {

// Z85: each group of four bytes, read big-endian, becomes five characters,
// most significant digit first. The length must be a multiple of four.
std::string z85_encode(std::span<const std::byte> bytes);

// 16 bytes from the system's random source as 20 Z85 characters. Lives only in
// memory: never stored, logged or shown.
std::string make_invoke_key();

}  // namespace vh::host
