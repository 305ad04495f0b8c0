// @ts-check
// The development server's host: every screen renders against the sample answers.
import { answering, everySample, settled } from "./answers.mjs";
import { installPageHost } from "./pageHost.mjs";

/** @type {any} */ (window).__varnholtDevHost = settled(answering(everySample()));
installPageHost("__varnholtDevHost");
