// English mode draws the frame and the dashboard with the first screen's phrases alone; the whole
// dictionary comes a second later. Every text they show must already be in the first part.
import { cleanup, render } from "@testing-library/react";
import { MemoryRouter } from "react-router-dom";
import { afterEach, expect, it, vi } from "vitest";
import { sampleConfig, sampleInstallation } from "../../fake-host/samples/game.mjs";
import { sampleSystemInfo } from "../../fake-host/samples/hardware.mjs";
import { loadFirstPhrases, loadPhrases, PHRASES, phrasesLoaded } from "../i18n/phrases";
import { EXCLUDED, TRANSLATED_ATTRIBUTES, translatePage } from "../i18n/runtimeTranslator";
import { DashboardScreen } from "../screens/dashboard/DashboardScreen";
import { EMPTY_APP_DATA, useAppDataStore } from "../stores/appDataStore";
import { Sidebar } from "./Sidebar";
import { TitleBar } from "./TitleBar";

const CYRILLIC = /[А-Яа-яЁё]/;

// jsdom lays nothing out; the scene preview only needs the observer to exist.
vi.stubGlobal(
  "ResizeObserver",
  class {
    observe() {}
    disconnect() {}
  },
);

afterEach(cleanup);

/** Every text and translated attribute still holding Russian. */
function russianLeft(root: Element): string[] {
  const left: string[] = [];
  const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT | NodeFilter.SHOW_ELEMENT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (node instanceof Text) {
      if (CYRILLIC.test(node.data) && !node.parentElement?.closest(EXCLUDED)) left.push(node.data);
    } else if (node instanceof Element && !node.closest(EXCLUDED)) {
      for (const name of TRANSLATED_ATTRIBUTES) {
        const value = node.getAttribute(name);
        if (value && CYRILLIC.test(value)) left.push(`${name}: ${value}`);
      }
    }
  }
  return left;
}

const STATES: [string, Partial<typeof EMPTY_APP_DATA>][] = [
  ["loading", { isLoadingCs2: true, isLoadingSystem: true }],
  ["game found and read", { cs2Detection: sampleInstallation(), cs2Config: sampleConfig(), systemInfo: sampleSystemInfo() }],
  [
    "game not found",
    { cs2Detection: { ...sampleInstallation(), found: false, install_path: null, cfg_path: null }, systemInfo: sampleSystemInfo() },
  ],
  ["failures", { cs2Error: "Ошибка", systemError: "Ошибка" }],
];

it("the first phrases translate every text of the frame and the dashboard, as the whole dictionary does", async () => {
  await loadFirstPhrases();
  expect(phrasesLoaded()).toBe(false);
  const first = new Map(PHRASES);
  for (const [state, data] of STATES) {
    useAppDataStore.setState({ ...EMPTY_APP_DATA, ...data });
    const { container } = render(
      <MemoryRouter>
        <Sidebar />
        <TitleBar />
        <DashboardScreen />
      </MemoryRouter>,
    );
    translatePage(container, "en");
    expect(russianLeft(container), state).toEqual([]);
    cleanup();
  }

  await loadPhrases();
  const differing = [...first].filter(([russian, english]) => PHRASES.get(russian) !== english);
  expect(differing).toEqual([]);
});
