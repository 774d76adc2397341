/*
 * Makes a P-256 key and an X.509 certificate signed with that same key through OpenSSL, then hands
 * both to Qt's types as PEM text held in memory. makeSelfSignedCertificate owns the OpenSSL
 * objects and lets fillAndSign set the fields, with the signature last; sslKeyOf and
 * certificatePEM then convert the results. The helpers report failure through their return values,
 * which makeSelfSignedCertificate turns into std::nullopt.
 */
#include "SelfSignedCertificate.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <memory>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {
// Turns an OpenSSL free function into a deleter without state, so that an early return releases
// whatever was made so far.
template <auto freeFunction> struct Freeing {
    template <typename T> void operator()(T *object) const { freeFunction(object); }
};
using KeyPointer = std::unique_ptr<EVP_PKEY, Freeing<EVP_PKEY_free>>;
using CertificatePointer = std::unique_ptr<X509, Freeing<X509_free>>;
using BioPointer = std::unique_ptr<BIO, Freeing<BIO_free_all>>;
using BigNumberPointer = std::unique_ptr<BIGNUM, Freeing<BN_free>>;
using ExtensionPointer = std::unique_ptr<X509_EXTENSION, Freeing<X509_EXTENSION_free>>;

// In seconds, as X509_gmtime_adj takes them; thirtyDays is 2,592,000, which fits even a 32-bit
// long.
constexpr long oneHour = 60L * 60L;
constexpr long thirtyDays = 30L * 24L * oneHour;

// The certificate stands as both issuer and subject in the context, since it signs itself.
// X509_add_ext stores a copy, so the local extension is freed here either way; -1 appends it.
bool addExtension(X509 *certificate, int nid, const char *value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    const ExtensionPointer extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
    return extension && X509_add_ext(certificate, extension.get(), -1) == 1;
}

// 127 random bits keep the number positive and within 16 bytes. BN_to_ASN1_INTEGER writes into the
// serial number the certificate already owns, so nothing has to be set afterwards.
bool setRandomSerialNumber(X509 *certificate) {
    const BigNumberPointer serial(BN_new());
    return serial && BN_rand(serial.get(), 127, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1 &&
           BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate)) != nullptr;
}

bool addNameEntry(X509_NAME *name, const char *field, const QByteArray &value) {
    const auto *bytes = reinterpret_cast<const unsigned char *>(value.constData());
    return X509_NAME_add_entry_by_txt(name, field, MBSTRING_UTF8, bytes, int(value.size()), -1, 0) == 1;
}

// A name of its own for every certificate: a client that trusts two stand-ins looks issuers up by name.
bool setSubjectAndIssuer(X509 *certificate, const QByteArray &commonName) {
    // This points into the certificate, so the entries added below change its subject directly.
    // The issuer is set from it as a copy, and therefore only after the entries are in.
    X509_NAME *name = X509_get_subject_name(certificate);
    const QByteArray uniqueName =
        "Grillora stand-in " + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    const bool named = commonName.isEmpty()
                           ? addNameEntry(name, "CN", uniqueName)
                           : addNameEntry(name, "O", uniqueName) && addNameEntry(name, "CN", commonName);
    return named && X509_set_issuer_name(certificate, name) == 1;
}

// The order matters: the public key must be set before the subject key identifier, whose "hash" is
// computed from it, and the signature comes last because it covers everything before it. Starting
// an hour in the past lets a client whose clock runs slightly behind accept the certificate.
bool fillAndSign(X509 *certificate, EVP_PKEY *key, const CertificateIdentity &identity) {
    return X509_set_version(certificate, X509_VERSION_3) == 1 && setRandomSerialNumber(certificate) &&
           X509_gmtime_adj(X509_getm_notBefore(certificate), -oneHour) != nullptr &&
           X509_gmtime_adj(X509_getm_notAfter(certificate), thirtyDays) != nullptr &&
           X509_set_pubkey(certificate, key) == 1 && setSubjectAndIssuer(certificate, identity.commonName) &&
           addExtension(certificate, NID_basic_constraints, "critical,CA:FALSE") &&
           addExtension(certificate, NID_key_usage, "critical,digitalSignature") &&
           addExtension(certificate, NID_ext_key_usage, "serverAuth") &&
           addExtension(certificate, NID_subject_key_identifier, "hash") &&
           (identity.alternativeNames.isEmpty() ||
            addExtension(certificate, NID_subject_alt_name, identity.alternativeNames.constData())) &&
           X509_sign(certificate, key, EVP_sha256()) > 0;
}

// The data belongs to the BIO, so it is copied out before the caller's BIO is freed.
QByteArray contentsOf(BIO *bio) {
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return size > 0 ? QByteArray(data, static_cast<qsizetype>(size)) : QByteArray();
}

QByteArray certificatePEM(X509 *certificate) {
    const BioPointer bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_X509(bio.get(), certificate) != 1)
        return {};
    return contentsOf(bio.get());
}

// Secure memory, so that the key's text is wiped when the buffer is freed.
QSslKey sslKeyOf(EVP_PKEY *key) {
    const BioPointer bio(BIO_new(BIO_s_secmem()));
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return {};
    // This copy of the key's text lies in ordinary memory, so it is overwritten as soon as QSslKey
    // has parsed it.
    QByteArray pem = contentsOf(bio.get());
    QSslKey sslKey(pem, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
    pem.fill('\0');
    return sslKey;
}
} // namespace

std::optional<KeyAndCertificate> makeSelfSignedCertificate(const CertificateIdentity &identity) {
    const KeyPointer key(EVP_EC_gen("P-256"));
    const CertificatePointer certificate(X509_new());
    if (!key || !certificate || !fillAndSign(certificate.get(), key.get(), identity))
        return std::nullopt;

    KeyAndCertificate made{sslKeyOf(key.get()),
                           QSslCertificate(certificatePEM(certificate.get()), QSsl::Pem)};
    // A failed PEM conversion yields empty text, which Qt parses to a null key or certificate, so
    // those failures are caught here.
    if (made.privateKey.isNull() || made.certificate.isNull())
        return std::nullopt;
    return made;
}
