/*
 * Writes a grid cell format as ten successive lines of a sequential text file, and reads them
 * back. Both directions follow one fixed order, which is also that of the name table, so a
 * property's number, line and name stay in step. The `forme` argument carries the differences
 * between kinds of file; some of its settings act only on reading, so the two functions are not
 * exact mirrors.
 */
#include "core/format_cellule_fichier.h"

#include "core/nombres.h"

namespace {

// Indexed by the numbers that LitFormatCellule passes to `lieu`: moving one entry alone would make
// messages name the wrong property.
const char* const nomsPropriétés[PropriétésFormatCellule] = {
    "gras", "alignement", "couleur de fond", "italique", "police",
    "taille", "barré", "souligné", "couleur du texte", "style du texte",
};

} // namespace

QString NomPropriétéFormat(int numéro)
{
    if (numéro < 0 || numéro >= PropriétésFormatCellule)
        return {};
    return QString::fromUtf8(nomsPropriétés[numéro]);
}

void ÉcritFormatCellule(ÉcritureSéquentielle& e, const FormatCellule& f, const FormeFormatCellule& forme)
{
    e.ligneBooléen(f.gras);
    e.ligneEntier(f.alignement);
    e.ligneEntier(f.couleurFond);
    e.ligneBooléen(f.italique);
    e.ligneTexte(forme.guillemetsÉchappés ? TexteVersFichier(f.police) : f.police);
    if (forme.tailleSimple)
    {
        char tampon[TailleTamponNombre];
        e.brutAscii(tampon, ÉcritSimpleEnTexteExact(EnSimple(f.taille), tampon)).finLigne();
    }
    else
        e.brut(NombreEnTexteExact(f.taille)).finLigne();
    e.ligneBooléen(f.barré);
    e.ligneBooléen(f.souligné);
    e.ligneEntier(f.couleurTexte);
    e.ligneEntier(f.styleTexte);
}

bool LitFormatCellule(LectureVérifiée& l, FormatCellule* f, const FormeFormatCellule& forme,
                      const std::function<void(int propriété)>& lieu)
{
    auto couleur = [&](Couleur* c) { return forme.couleursSansSigne ? l.couleur(c) : l.entier32(c); };
    // Reading fills a copy, stored in `*f` only at the end, so a failure halfway leaves the
    // caller's format untouched.
    FormatCellule lu = *f;
    lieu(0);
    if (!l.booléen(&lu.gras))
        return false;
    lieu(1);
    if (forme.alignement16) {
        qint16 alignement = 0;
        if (!l.entier16(&alignement))
            return false;
        lu.alignement = alignement;
    } else if (!l.entier32(&lu.alignement)) {
        return false;
    }
    lieu(2);
    if (!couleur(&lu.couleurFond))
        return false;
    lieu(3);
    if (!l.booléen(&lu.italique))
        return false;
    lieu(4);
    if (!l.texte(&lu.police))
        return false;
    // Quotes are restored before the check below, which therefore examines the name as it will be
    // kept.
    if (forme.guillemetsÉchappés)
        lu.police = TexteDepuisFichier(lu.police);
    // Un nom de police s'écrit en lettres : un caractère de contrôle (un octet nul) ne vient
    // que d'un fichier abîmé.
    for (const QChar c : std::as_const(lu.police))
        if (c.category() == QChar::Other_Control)
            return l.endommagé(QStringLiteral("%1 tient un caractère de contrôle (U+%2), qu'aucun nom de police ne "
                                              "porte")
                                   .arg(l.quoi(), QStringLiteral("%1").arg(c.unicode(), 4, 16, QChar(u'0')).toUpper()));
    lieu(5);
    if (forme.tailleSimple) {
        float taille = 0;
        if (!l.simple(&taille))
            return false;
        lu.taille = taille;
    } else if (!l.nombre(&lu.taille)) {
        return false;
    }
    lieu(6);
    if (!l.booléen(&lu.barré))
        return false;
    lieu(7);
    if (!l.booléen(&lu.souligné))
        return false;
    lieu(8);
    if (!couleur(&lu.couleurTexte))
        return false;
    lieu(9);
    if (!l.entier32(&lu.styleTexte))
        return false;
    // Applied after either way of reading the size: 8.5 becomes 8 and 9.5 becomes 10.
    if (forme.tailleEntière)
        lu.taille = double(ArrondiPair(lu.taille));
    *f = lu;
    return true;
}
