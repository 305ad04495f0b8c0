// The contract where the two halves meet: every operation of the page's bridge, called with
// placeholder values of its parameters' types, goes through the real dispatcher (the headless
// harness), and each answer is checked against the type the page declares for it.
import { spawnSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import ts from "typescript";
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import type { HostInternals } from "./host";

const bridgeFile = resolve(__dirname, "commandBridge.ts");
const harness = process.env.VARNHOLT_INVOKE ?? resolve(__dirname, "../../../build/varnholt-invoke");
if (process.env.VARNHOLT_INVOKE && !existsSync(harness)) throw new Error(`no harness at ${harness}`);

interface Operation {
  name: string;
  parameters: ts.Type[];
  answer: ts.Type;
}

/** The bridge's operations as the type checker sees them: parameter types and the answer's type. */
function readBridge(): { checker: ts.TypeChecker; operations: Operation[] } {
  const program = ts.createProgram([bridgeFile], {
    strict: true,
    target: ts.ScriptTarget.ES2022,
    module: ts.ModuleKind.ESNext,
    moduleResolution: ts.ModuleResolutionKind.Bundler,
    lib: ["lib.es2022.d.ts", "lib.dom.d.ts"],
    types: [],
    noEmit: true,
  });
  const checker = program.getTypeChecker();
  const source = program.getSourceFile(bridgeFile)!;
  const bridge = checker.getExportsOfModule(checker.getSymbolAtLocation(source)!).find((s) => s.name === "CommandBridge")!;
  const operations = checker.getTypeOfSymbolAtLocation(bridge, source).getProperties().map((property) => {
    const [signature] = checker.getTypeOfSymbolAtLocation(property, source).getCallSignatures();
    return {
      name: property.name,
      parameters: signature.getParameters().map((p) => checker.getTypeOfSymbolAtLocation(p, source)),
      answer: checker.getAwaitedType(signature.getReturnType())!,
    };
  });
  return { checker, operations };
}

const { Null, Undefined, Any, Unknown, Boolean, BooleanLiteral, String, StringLiteral, Number, NumberLiteral, Object: ObjectFlag } =
  ts.TypeFlags;

/** A value of the type: the first literal, the first member that is not null, every field filled. */
function placeholder(checker: ts.TypeChecker, type: ts.Type, text: string): unknown {
  if (type.flags & Boolean) return false;
  if (type.flags & BooleanLiteral) return checker.typeToString(type) === "true";
  if (type.isUnion()) {
    const present = type.types.filter((member) => !(member.flags & (Null | Undefined)));
    return placeholder(checker, present[0] ?? type.types[0], text);
  }
  if (type.isStringLiteral() || type.isNumberLiteral()) return type.value;
  if (type.flags & String) return text;
  if (type.flags & Number) return 1;
  if (type.flags & Null) return null;
  if (checker.isArrayType(type)) return [placeholder(checker, checker.getTypeArguments(type as ts.TypeReference)[0], text)];
  if (type.flags & ObjectFlag) {
    const fields = checker.getPropertiesOfType(type).map((field) => [field.name, placeholder(checker, checker.getTypeOfSymbol(field), text)]);
    return Object.fromEntries(fields);
  }
  throw new Error(`no placeholder for ${checker.typeToString(type)}`);
}

/** Where the value departs from the type, one line each; empty when it fits. */
function misfits(checker: ts.TypeChecker, value: unknown, type: ts.Type, at: string): string[] {
  const shown = () => `${at}: ${JSON.stringify(value)?.slice(0, 80)} is not ${checker.typeToString(type)}`;
  if (type.flags & (Any | Unknown)) return [];
  if (type.flags & Boolean) return typeof value === "boolean" ? [] : [shown()];
  if (type.isUnion()) return type.types.some((member) => misfits(checker, value, member, at).length === 0) ? [] : [shown()];
  if (type.flags & Null) return value === null ? [] : [shown()];
  if (type.flags & Undefined) return value === undefined ? [] : [shown()];
  if (type.flags & BooleanLiteral) return value === (checker.typeToString(type) === "true") ? [] : [shown()];
  if (type.flags & (StringLiteral | NumberLiteral)) return value === (type as ts.LiteralType).value ? [] : [shown()];
  if (type.flags & String) return typeof value === "string" ? [] : [shown()];
  if (type.flags & Number) return typeof value === "number" ? [] : [shown()];
  if (checker.isArrayType(type)) {
    if (!Array.isArray(value)) return [shown()];
    const element = checker.getTypeArguments(type as ts.TypeReference)[0];
    return value.flatMap((item, index) => misfits(checker, item, element, `${at}[${index}]`));
  }
  if (!(type.flags & ObjectFlag)) throw new Error(`${at}: cannot check against ${checker.typeToString(type)}`);
  if (typeof value !== "object" || value === null || Array.isArray(value)) return [shown()];
  const record = value as Record<string, unknown>;
  const fields = checker.getPropertiesOfType(type);
  const declared = new Set(fields.map((field) => field.name));
  const entries = checker.getIndexTypeOfType(type, ts.IndexKind.String);
  const rest = Object.entries(record).filter(([key]) => !declared.has(key));
  const others = rest.flatMap(([key, item]) =>
    entries ? misfits(checker, item, entries, `${at}.${key}`) : [`${at}.${key}: not in the page's type`],
  );
  return others.concat(
    fields.flatMap((field) => {
      if (field.name in record) return misfits(checker, record[field.name], checker.getTypeOfSymbol(field), `${at}.${field.name}`);
      return field.flags & ts.SymbolFlags.Optional ? [] : [`${at}.${field.name}: missing`];
    }),
  );
}

interface Sent {
  operation: string;
  command: string;
  args: object;
}

/** Calls every operation against a host that only notes what would be sent. */
async function sendEvery(operations: Operation[], placeholderOf: (type: ts.Type) => unknown): Promise<Sent[]> {
  const sent: Sent[] = [];
  let current = "";
  window.__VARNHOLT_HOST__ = {
    invoke: async (command: string, args?: object) => {
      sent.push({ operation: current, command, args: args ?? {} });
      return null;
    },
  } as HostInternals;
  vi.resetModules();
  const { CommandBridge } = await import("./commandBridge");
  for (const { name, parameters } of operations) {
    current = name;
    await (CommandBridge[name as keyof typeof CommandBridge] as (...args: unknown[]) => Promise<unknown>)(
      ...parameters.map(placeholderOf),
    );
  }
  delete window.__VARNHOLT_HOST__;
  return sent;
}

interface Answer {
  command: string;
  ok: boolean;
  value?: unknown;
  error?: string;
  /** The argument keys the command looked up; absent for a name no command has. */
  keys?: string[];
}

function runHarness(args: string[], input: string, env: NodeJS.ProcessEnv, cwd: string): string[] {
  const run = spawnSync(harness, args, { input, env, cwd, encoding: "utf8", timeout: 120_000 });
  if (run.status !== 0) throw new Error(`${harness} ${args.join(" ")} ended with ${run.status}: ${run.stderr}`);
  return run.stdout.split("\n").filter((line) => line !== "");
}

/** The dispatcher's refusals of a request the page built wrongly. */
const CONTRACT_FAULT = /^invalid args `|missing required key| not found$/;

describe.runIf(existsSync(harness))("the page's bridge and the dispatcher", () => {
  let scratch: string;
  let env: NodeJS.ProcessEnv;
  let operations: Operation[];
  let checker: ts.TypeChecker;
  let sent: Sent[];
  let answers: Answer[];

  beforeAll(async () => {
    scratch = mkdtempSync(join(tmpdir(), "varnholt-contract-"));
    for (const folder of ["home", "bin", "files"]) mkdirSync(join(scratch, folder));
    // A home of its own and no outside programs: nothing here touches the machine's settings.
    env = {
      HOME: join(scratch, "home"),
      PATH: join(scratch, "bin"),
      XDG_CACHE_HOME: join(scratch, "home/.cache"),
      VARNHOLT_REGISTRY: join(scratch, "registry.json"),
    };
    ({ checker, operations } = readBridge());
    const files = join(scratch, "files");
    sent = await sendEvery(operations, (type) => placeholder(checker, type, files));
    const input = sent.map(({ command, args }) => `? ${command} ${JSON.stringify(args)}\n`).join("");
    answers = runHarness(["--session"], input, env, scratch)
      .map((line) => JSON.parse(line) as Answer & { event?: string })
      .filter((line) => line.event === undefined);
  }, 180_000);

  afterAll(() => {
    if (scratch) rmSync(scratch, { recursive: true, force: true });
  });

  it("has one operation for each of the dispatcher's commands", () => {
    const dispatched = runHarness(["--list"], "", env, scratch);
    expect(sent.map(({ operation }) => operation)).toEqual(operations.map(({ name }) => name));
    expect(sent.map(({ command }) => command).sort()).toEqual([...dispatched].sort());
  });

  it("sends every command the keys and types the dispatcher reads", () => {
    expect(answers.map(({ command }) => command)).toEqual(sent.map(({ command }) => command));
    const refused = answers.filter(({ ok, error }) => !ok && CONTRACT_FAULT.test(error ?? ""));
    expect(refused.map(({ command, error }) => `${command}: ${error}`)).toEqual([]);
  });

  it("sends no key the command does not read", () => {
    const unread = sent.flatMap(({ command, args }, index) =>
      Object.keys(args)
        .filter((key) => !(answers[index].keys ?? []).includes(key))
        .map((key) => `${command}: ${key}`),
    );
    expect(unread).toEqual([]);
  });

  it("answers every command with a value of the page's type for it", () => {
    const faults = answers.flatMap((answer, index) =>
      answer.ok ? misfits(checker, answer.value, operations[index].answer, operations[index].name) : [],
    );
    expect(faults).toEqual([]);
  });
});
