"""The drawing kit: palette, shapes, motifs, patterns and the kinds of asset. See art/README.md."""

from .animals import *
from .colors import *
from .derive import *
from .kinds import *
from .motifs import *
from .patterns import *
from .shapes import *
from .svg import *
