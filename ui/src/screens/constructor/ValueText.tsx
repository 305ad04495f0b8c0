/** Fixed words around an inserted value, the value in its own element so English mode translates the words whole. */
export function ValueText({ before, value, after = "" }: { before: string; value: string | number; after?: string }) {
  return (
    <>
      {before}
      <span data-no-runtime-i18n>{value}</span>
      {after}
    </>
  );
}
