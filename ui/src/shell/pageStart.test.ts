import { afterEach, describe, expect, it, vi } from "vitest";

const started = vi.hoisted(() => ({
  fonts: vi.fn(),
  tasks: vi.fn(),
  systemInfo: vi.fn(),
  game: vi.fn(),
}));
vi.mock("../platform/interfaceFonts", () => ({ interfaceFontsLoaded: started.fonts }));
vi.mock("./startupTasks", () => ({ startStartupTasks: started.tasks }));
vi.mock("../stores/hooks/useSystemInfo", () => ({ loadSystemInfo: started.systemInfo }));
vi.mock("../stores/loadGameAtStartup", () => ({ loadGameAtStartup: started.game }));

const settledWithin = async (promise: Promise<unknown>, ms: number) => {
  let done = false;
  void promise.then(() => (done = true));
  await vi.advanceTimersByTimeAsync(ms);
  return done;
};

async function startPage(fonts: Promise<void>, game: Promise<void>) {
  vi.resetModules();
  started.fonts.mockReturnValue(fonts);
  started.game.mockReturnValue(game);
  return import("./pageStart");
}

describe("page start", () => {
  afterEach(() => vi.useRealTimers());

  it("asks for the game, the system information, the window and the faces before the rest loads", async () => {
    await startPage(Promise.resolve(), Promise.resolve());
    for (const call of Object.values(started)) expect(call).toHaveBeenCalledTimes(1);
    // The game's two commands are the longest wait; asking for the faces holds the script a moment.
    const order = [started.game, started.systemInfo, started.tasks, started.fonts].map(
      (call) => call.mock.invocationCallOrder[0],
    );
    expect(order).toEqual([...order].sort((a, b) => a - b));
  });

  it("renders first once the faces are in, without waiting for the game", async () => {
    vi.useFakeTimers();
    let fontsIn: () => void = () => {};
    const page = await startPage(new Promise((resolve) => (fontsIn = resolve)), new Promise(() => {}));
    expect(await settledWithin(page.firstRenderReady, 10)).toBe(false);
    fontsIn();
    expect(await settledWithin(page.firstRenderReady, 0)).toBe(true);
  });
});
