import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { DecimalSliderField, NumberSliderField } from "./NumberSliderField";

describe("number box", () => {
  afterEach(cleanup);

  it.each([
    ["the step's decimals", { step: 0.05 }, 0.818933027098955175, "0.82"],
    ["the step's one decimal", { step: 0.1 }, 0.818933027098955175, "0.8"],
    ["the step's decimals, trailing zeros dropped", { step: 0.01 }, 2.5, "2.5"],
    ["a whole step", { step: 1 }, 7, "7"],
    ["fixed decimals", { decimals: 2, step: 0.01 }, 0.3, "0.30"],
    ["fixed decimals of a long value", { decimals: 2, step: 0.05 }, 0.818933027098955175, "0.82"],
  ])("shows a value to %s", (_name, precision, value, shown) => {
    render(<NumberSliderField label="Множитель" value={value} min={0} max={10} {...precision} onChange={() => {}} />);
    expect(screen.getByRole("spinbutton")).toHaveProperty("value", shown);
  });

  it("shows one value once, and a box left as shown keeps the full value", () => {
    const onChange = vi.fn();
    const { container } = render(
      <DecimalSliderField label="Множитель" value={0.818933027098955175} min={0.5} max={2} step={0.05} decimals={2} onChange={onChange} />,
    );
    expect(container.textContent).not.toContain("0.82");
    const box = screen.getByRole("spinbutton");
    fireEvent.focus(box);
    fireEvent.blur(box);
    fireEvent.keyDown(box, { key: "Enter" });
    expect(onChange).not.toHaveBeenCalled();
    fireEvent.focus(box);
    fireEvent.change(box, { target: { value: "1.1" } });
    fireEvent.blur(box);
    expect(onChange).toHaveBeenCalledWith(1.1);
  });
});
