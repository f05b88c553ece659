// SHA-256 through Windows CNG (BCrypt).
#include <windows.h>
#include <bcrypt.h>

#include <algorithm>
#include <stdexcept>

#include "sha256.hpp"

namespace gh {

// Hashes the data with a CNG provider and hash object opened for this one call. Each step runs
// only while `ok` holds, so the first failure skips the rest, and the handles are still released
// before the exception is thrown.
std::array<unsigned char, 32> sha256(std::string_view data) {
  std::array<unsigned char, 32> digest{};
  BCRYPT_ALG_HANDLE alg = nullptr;
  BCRYPT_HASH_HANDLE hash = nullptr;
  bool ok = BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&alg, BCRYPT_SHA256_ALGORITHM, nullptr, 0)) &&
            BCRYPT_SUCCESS(BCryptCreateHash(alg, &hash, nullptr, 0, nullptr, 0, 0));
  // BCryptHashData takes a 32-bit length, so long inputs go in slices.
  for (std::size_t at = 0; ok && at < data.size();) {
    // At most 1 GiB a slice: 2.5 GiB goes in as three. Empty data skips the loop and gets the
    // digest of no bytes.
    ULONG part = static_cast<ULONG>(std::min<std::size_t>(data.size() - at, 1u << 30));
    ok = BCRYPT_SUCCESS(BCryptHashData(
        hash, reinterpret_cast<PUCHAR>(const_cast<char*>(data.data() + at)), part, 0));
    at += part;
  }
  ok = ok && BCRYPT_SUCCESS(BCryptFinishHash(hash, digest.data(), ULONG(digest.size()), 0));
  if (hash) BCryptDestroyHash(hash);
  if (alg) BCryptCloseAlgorithmProvider(alg, 0);
  if (!ok) throw std::runtime_error("SHA-256 failed");
  return digest;
}

}  // namespace gh
