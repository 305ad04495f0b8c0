#pragma once
// The content security policy as sent with each page: the configured text with
// the page's script and style sources added.

#include <span>
#include <string>
#include <string_view>

namespace vh::host {

// Splits the policy into directives (at ";") and sources (at blanks), adds the
// given sources to script-src and style-src, and writes it out again with
// directives joined by "; ". A directive that receives sources is created when
// missing and gets "'self'" at its end first when it lacks it; directives and
// sources otherwise keep their order.
std::string policy_with_sources(std::string_view policy, std::span<const std::string> script_sources,
                                std::span<const std::string> style_sources);

}  // namespace vh::host
