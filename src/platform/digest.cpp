/*
 * Wraps OpenSSL's SHA-1 and Base64 routines so that they take and return strings.
 */
#include "platform/digest.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

namespace platform {
namespace {

const unsigned char* input(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* output(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace

std::string sha1(std::string_view bytes) {
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    SHA1(input(bytes), bytes.size(), output(digest));
    return digest;
}

std::string base64(std::string_view bytes) {
    // Each started group of 3 bytes becomes 4 characters: 20 bytes give 7 groups, so 28 characters
    // and the terminator, which the resize cuts off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');  // The encoder adds a terminator.
    text.resize(EVP_EncodeBlock(output(text), input(bytes), static_cast<int>(bytes.size())));
    return text;
}

}  // namespace platform
