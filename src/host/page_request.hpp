#pragma once
// How a request on the app origin becomes a response from the asset table.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/asset_table.hpp"

namespace vh::host {

struct PageResponse {
    int status = 200;
    std::string content_type;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

// Drops one trailing "/", percent-decodes as UTF-8 (bad bytes become U+FFFD)
// and drops the leading "/"s; empty means "index.html".
std::string request_file_name(std::string_view path);

// By the body's leading bytes unless the path ends in ".svg", else by the
// path's extension; anything unknown is "text/html".
std::string content_type_for(std::string_view requested_path, std::string_view body);

// The file for the path (or path + ".html", path + "/index.html", finally the
// page itself); HTML answers carry the policy with the table's hashes added.
PageResponse answer_page_request(const AssetTable& assets, std::string_view policy, std::string_view origin,
                                 std::string_view requested_path);

}  // namespace vh::host
