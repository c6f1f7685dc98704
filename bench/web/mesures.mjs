// Min, median and max of a list of measures, as the benchmarks print them.
export function Resume(valeurs, decimales = 0) {
  const v = [...valeurs].sort((a, b) => a - b);
  const m = v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
  return [v[0], m, v[v.length - 1]].map((x) => x.toFixed(decimales)).join(" / ");
}
