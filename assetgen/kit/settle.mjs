// Native canvases and their pixel reads hold memory the garbage collector is not told about; it is given
// back only once the event loop turns. A family drawing many large pictures awaits settle() between them,
// so that memory does not pile up over the whole run.
export const settle = () => new Promise((resolve) => setImmediate(resolve));
