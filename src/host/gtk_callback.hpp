#pragma once
// Signal handlers written as capture-less lambdas.

#include <glib-object.h>

namespace vh::host {

template <class Handler>
GCallback as_callback(Handler handler) {
    return reinterpret_cast<GCallback>(+handler);
}

}  // namespace vh::host
