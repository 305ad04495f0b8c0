// A loopback stand-in for the maker's site: answers the update manifest with CORS
// headers and records the queries it was asked.
import { createServer } from "node:http";
import { listen } from "./static-server.mjs";

export async function serveManifest(makeManifest) {
  const queries = [];
  const server = createServer((req, res) => {
    const url = new URL(req.url, "http://x");
    const headers = { "Access-Control-Allow-Origin": "*", "Cache-Control": "no-store" };
    if (url.pathname === "/api/app-update") {
      queries.push(Object.fromEntries(url.searchParams));
      res.writeHead(200, { ...headers, "Content-Type": "application/json" });
      res.end(JSON.stringify(makeManifest(site.url)));
      return;
    }
    res.writeHead(200, { ...headers, "Content-Type": "text/plain" });
    res.end("download");
  });
  const site = await listen(server);
  return { ...site, queries };
}
