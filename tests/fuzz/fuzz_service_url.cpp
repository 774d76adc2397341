// serviceURL over any segments: the URL is the base, the endpoint and the encoded segments; only the
// characters a path segment allows appear unencoded; cutting the path at "/" and decoding each piece gives
// back exactly the segments; and QUrl, as the client parses it, keeps the path byte for byte.
//
// Input: one byte choosing the endpoint and the text form, then the segments separated by 0xFF (a byte
// that UTF-8 never holds).

#include "FuzzTarget.h"
#include "PathSegmentEncoding.h"
#include "WebServiceClient.h"

#include <QCoreApplication>
#include <QUrl>

namespace {
const QStringList endpoints = {
    WebServiceClient::validateLoginEndpoint,     WebServiceClient::getAccountsEndpoint,
    WebServiceClient::insertAccountEndpoint,     WebServiceClient::insertAccountGrillorasEndpoint,
    WebServiceClient::getLatestFirmwareEndpoint,
};

bool isLeftAsItIs(char character) {
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z') ||
           (character >= '0' && character <= '9') || QByteArray("-._~!$&'()*+,;=:@").contains(character);
}

bool isUpperHexDigit(char character) {
    return (character >= '0' && character <= '9') || (character >= 'A' && character <= 'F');
}

bool isWellEncoded(const QByteArray &encoded) {
    for (qsizetype index = 0; index < encoded.size(); ++index) {
        if (encoded[index] == '%') {
            if (index + 2 >= encoded.size())
                return false;
            if (!isUpperHexDigit(encoded[index + 1]) || !isUpperHexDigit(encoded[index + 2]))
                return false;
            index += 2;
        } else if (!isLeftAsItIs(encoded[index])) {
            return false;
        }
    }
    return true;
}

WebServiceClient &client() {
    static int argc = 1;
    static char name[] = "fuzz_service_url";
    static char *argv[] = {name, nullptr};
    static auto *application = new QCoreApplication(argc, argv);
    Q_UNUSED(application)
    static auto *instance = new WebServiceClient;
    return *instance;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    Fuzz::Input input(data, size);
    const std::uint8_t choice = input.takeByte();
    const QString &endpoint = endpoints.at(choice % endpoints.size());
    const bool asUtf16 = (choice & 0x80) != 0;
    QStringList segments;
    while (!input.atEnd())
        segments.append(Fuzz::textFrom(input.takeUntil('\xff'), asUtf16));

    WebServiceClient &webClient = client();
    const QString url = webClient.serviceURL(endpoint, segments);
    const QString prefix = webClient.serviceBaseURL() + endpoint;
    Fuzz::check(url.startsWith(prefix), "the URL starts with the base and the endpoint", input.all());

    const QByteArray tail = url.mid(prefix.size()).toUtf8();
    Fuzz::check(QString::fromUtf8(tail) == url.mid(prefix.size()), "the encoded tail is ASCII", input.all());
    const QList<QByteArray> pieces = tail.split('/');
    Fuzz::check(segments.isEmpty() ? tail.isEmpty() : pieces.size() == segments.size(),
                "the path holds exactly one piece per segment", input.all());
    for (qsizetype index = 0; index < segments.size(); ++index) {
        const QByteArray &encoded = pieces.at(index);
        Fuzz::check(isWellEncoded(encoded), "only allowed characters and %XX appear", input.all());
        Fuzz::check(encoded == percentEncodedPathSegment(segments.at(index)).toUtf8(),
                    "each piece is that segment's encoding", input.all());
        // Text that is not valid UTF-16 has no exact UTF-8 form; it still stays one segment.
        if (segments.at(index).isValidUtf16())
            Fuzz::check(QString::fromUtf8(QByteArray::fromPercentEncoding(encoded)) == segments.at(index),
                        "decoding a piece gives back its segment", input.all());
    }

    const QUrl parsed = QUrl::fromEncoded(url.toUtf8(), QUrl::StrictMode);
    Fuzz::check(parsed.isValid(), "QUrl takes the URL in strict mode", input.all());
    Fuzz::check(parsed.toEncoded() == url.toUtf8(), "QUrl keeps the URL byte for byte", input.all());
    Fuzz::check(parsed.path(QUrl::FullyEncoded).endsWith(endpoint + QString::fromLatin1(tail)),
                "QUrl's path ends with the endpoint and the encoded segments", input.all());
    return 0;
}
