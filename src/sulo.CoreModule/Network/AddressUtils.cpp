/*
 * Turns connect strings into end points, and IPv4 addresses into ids and text. ParseConnectString
 * cuts the host from the port; GetIPEndPoint then accepts just a numeric host, while Resolve tries
 * that same path first and asks the resolver afterwards. Text that does not parse comes back as
 * nullopt, whereas a failed lookup in Resolve throws. No state is kept between calls, and each
 * lookup builds its own io_context.
 */
#include "sulo.CoreModule/Network/AddressUtils.h"

#include <charconv>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/host_name.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Format.h"

namespace sulo::Utils {
namespace {

namespace ip = boost::asio::ip;

// For text of blanks alone the first search gives npos, which min cuts to the size; the second
// gives npos too, and npos + 1 wraps to 0, so the result is empty.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::optional<IPEndPoint> NumericEndPoint(const HostAndPort& target) {
    std::string_view host = target.host;
    // "[::1]:80" arrives here with the host "[::1]", and make_address wants it without the
    // brackets.
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    boost::system::error_code error;
    const ip::address address = ip::make_address(host, error);
    if (error) return std::nullopt;
    return IPEndPoint{address.to_string(), target.port};
}

ip::tcp::resolver::results_type LookUp(const std::string& host, boost::system::error_code& error) {
    boost::asio::io_context context;
    return ip::tcp::resolver(context).resolve(host, "", error);
}

}  // namespace

std::optional<HostAndPort> ParseConnectString(std::string_view connStr) {
    const auto colon = connStr.rfind(':');
    if (colon == connStr.npos) return std::nullopt;

    HostAndPort parsed{std::string(connStr.substr(0, colon))};
    const std::string_view digits = Trim(connStr.substr(colon + 1));
    const char* const end = digits.data() + digits.size();
    // Reading into 16 bits refuses 65536, and the test of ptr refuses "80x". An empty port fails
    // with an error code.
    const auto result = std::from_chars(digits.data(), end, parsed.port);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return parsed;
}

std::optional<IPEndPoint> GetIPEndPoint(std::string_view connStr) {
    const auto target = ParseConnectString(connStr);
    return target ? NumericEndPoint(*target) : std::nullopt;
}

IPEndPoint Resolve(const HostAndPort& target) {
    if (auto endPoint = NumericEndPoint(target)) return *std::move(endPoint);
    boost::system::error_code error;
    const auto found = LookUp(target.host, error);
    if (found.empty()) {
        throw Error(ErrorKind::General, Format("Cannot find the host \"{0}\": {1}", target.host, error.message()));
    }
    return {found.begin()->endpoint().address().to_string(), target.port};
}

std::string ConvertIP(std::int32_t value) {
    // The shift binds tighter than the mask: 0x0100007F gives 127.0.0.1. Masking last drops the
    // sign bits that a negative value shifts in.
    return Format("{0}.{1}.{2}.{3}", value & 0xFF, value >> 8 & 0xFF, value >> 16 & 0xFF, value >> 24 & 0xFF);
}

std::int32_t CustomGenUID(const IPEndPoint& localEndPoint) {
    boost::system::error_code error;
    const auto address = ip::make_address_v4(localEndPoint.address, error);
    if (error) throw Error(ErrorKind::InvalidArgument, Format("{0} is not an IPv4 end point", localEndPoint));
    return static_cast<std::int32_t>(address.to_uint() << 16 | localEndPoint.port);
}

std::string GetLocalIP(bool isIpV6) {
    boost::system::error_code error;
    const std::string name = ip::host_name(error);
    if (error) return {};
    for (const auto& entry : LookUp(name, error)) {
        const ip::address address = entry.endpoint().address();
        if (address.is_v6() == isIpV6) return address.to_string();
    }
    return {};
}

}  // namespace sulo::Utils
