// Where the program, the examples and the tests' output are: given by the build (ctest sets
// them), or found from this file's place in the source tree.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));

export const sourceDir = process.env.QX_SOURCE_DIR ?? path.resolve(here, '../../../..');
export const binaryDir = process.env.QX_BINARY_DIR ?? path.join(sourceDir, 'build');
export const qxrvch = process.env.QXRVCH ?? path.join(binaryDir, 'qxrvch');
export const examplesDir = path.join(sourceDir, 'examples');
/** Screenshots of every step, one folder a test. */
export const shotsDir = process.env.QX_SHOTS_DIR ?? path.join(binaryDir, 'screen-shots');
