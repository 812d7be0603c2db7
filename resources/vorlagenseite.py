# One page of a report template (".tpl", docs/berichtsvorlagen.md) as the template scripts of
# the certificate and of the consultant report write it: its elements in order, then the file.
import os
from xml.sax.saxutils import escape, quoteattr


class Seite:
    def __init__(self, kommentar, quelle, ordner, stift=2):
        # quelle: the data source of the fields; stift: the frames' pen [0.1 mm]
        self.quelle, self.ordner, self.stift = quelle, ordner, stift
        self.teile = ['<?xml version="1.0" encoding="UTF-8"?>', "<!-- %s -->" % kommentar, "<vorlage>"]

    def el(self, art, x, y, x2, y2, inhalt=None, **a):
        attr = " ".join('%s=%s' % (k, quoteattr(str(v))) for k, v in a.items())
        kopf = '  <%s x="%d" y="%d" x2="%d" y2="%d"%s' % (art, x, y, x2, y2, (" " + attr) if attr else "")
        if inhalt is None:
            self.teile.append(kopf + "/>")
        else:
            self.teile.append(kopf + ">" + escape(inhalt) + "</%s>" % art)

    def text(self, x, y, x2, y2, t, groesse=9, **a):
        self.el("text", x, y, x2, y2, t, groesse=groesse, **a)

    def feld(self, name, x, y, x2, y2, groesse=9, **a):
        self.el("feld", x, y, x2, y2, "", quelle=self.quelle, name=name, groesse=groesse, **a)

    def rahmen(self, x, y, x2, y2, stift=None, **a):
        self.el("rahmen", x, y, x2, y2, stift=self.stift if stift is None else stift, **a)

    def flaeche(self, x, y, x2, y2, farbe):
        self.el("flaeche", x, y, x2, y2, farbe=farbe)

    def linie(self, x, y, x2, y2, stift=2, farbe=None):
        f = (' farbe="%s"' % farbe) if farbe else ""
        self.teile.append('  <linie x="%d" y="%d" x2="%d" y2="%d" stift="%d"%s/>' % (x, y, x2, y2, stift, f))

    def speichern(self, datei):
        self.teile.append("</vorlage>")
        with open(os.path.join(self.ordner, datei), "w", encoding="utf-8") as f:
            f.write("\n".join(self.teile) + "\n")
