import { fireEvent, render, screen } from "@testing-library/react";
import { act } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { Link, navigate, routeOf, usePathname } from "./router";

function Where() {
  return (
    <>
      <output>{usePathname()}</output>
      <Link to="/settings">Settings</Link>
    </>
  );
}

afterEach(() => window.history.replaceState(null, "", "/"));

describe("routes", () => {
  it.each([
    ["/", "/"],
    ["", "/"],
    ["/settings", "/settings"],
    ["/settings/", "/settings"],
    ["/Settings", "/settings"],
    ["//", "/"],
  ])("%j selects %j", (path, route) => {
    expect(routeOf(path)).toBe(route);
  });

  it("follows a plain click in the page, leaves a modified one to the browser, and follows the history", () => {
    render(<Where />);
    const link = screen.getByRole("link", { name: "Settings" });
    expect(fireEvent.click(link, { ctrlKey: true })).toBe(true);
    expect(screen.getByRole("status").textContent).toBe("/");

    expect(fireEvent.click(link)).toBe(false);
    expect(window.location.pathname).toBe("/settings");
    expect(screen.getByRole("status").textContent).toBe("/settings");
    const entries = window.history.length;
    act(() => navigate("/settings"));
    expect(window.history.length).toBe(entries);

    act(() => {
      window.history.replaceState(null, "", "/binds");
      window.dispatchEvent(new PopStateEvent("popstate"));
    });
    expect(screen.getByRole("status").textContent).toBe("/binds");
  });
});
