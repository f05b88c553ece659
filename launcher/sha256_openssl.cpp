// SHA-256 through OpenSSL's libcrypto.
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <stdexcept>

#include "sha256.hpp"

namespace gh {

std::array<unsigned char, 32> sha256(std::string_view data) {
  std::array<unsigned char, 32> digest{};
  unsigned int length = 0;
  // The digest needs no configuration file; skipping it keeps start-up short.
  OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG, nullptr);
  if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
      length != digest.size()) {
    throw std::runtime_error("SHA-256 failed");
  }
  return digest;
}

}  // namespace gh
