/*
 * Turns the materials grid into keyed records and back, so that changes can be merged with what
 * the shared file holds now. The reading callback fills a shared template with the grid, the
 * window placement and the raw bytes, then derives the records from it. The writing callback takes
 * records and borrows their layout from that template, so a read has to come first for the output
 * to look like the file. Edits made in the window are replayed onto the base records before they
 * are saved.
 */
#include "floorheating/recueil_partage.h"

#include "core/fichiers.h"
#include "floorheating/feuille_couches_plancher.h"
#include "floorheating/recueil_materiaux.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// La clé d'une ligne fixe : une tabulation, qu'aucun texte de case ne tient, puis son rang.
const QChar MarqueLigneFixe = u'\t';

bool EstLigneFixe(const EnregistrementPartagé& e)
{
    return e.clé.startsWith(MarqueLigneFixe);
}

} // namespace

EnregistrementsPartagés EnregistrementsRecueil(const Grille& fichier)
{
    EnregistrementsPartagés r;
    r.reserve(fichier.lignes());
    for (int l = 0; l < fichier.lignes(); ++l) {
        const QStringList textes = fichier.ligneTextes(l);
        // A fixed row is keyed by rank, "\t0" for the first, so rewording a title does not change
        // its identity. Material rows are keyed by name, and duplicates share a key.
        r << EnregistrementPartagé{l < fichier.lignesFixes() ? MarqueLigneFixe + QString::number(l) : textes.value(0),
                                   textes};
    }
    return r;
}

QByteArray OctetsRecueil(const EnregistrementsPartagés& enregistrements, const Grille& gabarit,
                         const PlaceFenêtre& place, const QByteArray& précédents)
{
    Grille g = gabarit;
    const int lignes = int(enregistrements.size());
    g.fixeLignes(lignes);
    // La ligne du gabarit dont chaque enregistrement prend le format et la hauteur : celle de
    // même clé, sinon la dernière ligne de matériau.
    QList<bool> prises(gabarit.lignes(), false);
    const EnregistrementsPartagés anciens = EnregistrementsRecueil(gabarit);
    const int modèle = gabarit.lignes() > gabarit.lignesFixes() ? gabarit.lignes() - 1 : -1;
    int fixes = 0;
    for (int l = 0; l < lignes; ++l) {
        const EnregistrementPartagé& e = enregistrements.at(l);
        int source = -1;
        // Each template row serves once: with two records named alike, the first takes the format
        // of the first matching row and the second that of the next.
        for (int k = 0; k < anciens.size() && source < 0; ++k)
            if (!prises.at(k) && anciens.at(k).clé == e.clé)
                source = k;
        if (source >= 0)
            prises[source] = true;
        else
            source = modèle;
        if (source >= 0) {
            g.fixeHauteurLigne(l, gabarit.hauteurLigne(source));
            for (int c = 0; c < g.colonnes(); ++c)
                g.fixeFormat(l, c, gabarit.format(source, c));
        }
        // The grid began as a copy of the template, so every cell is rewritten; a field the record
        // lacks clears the old text.
        for (int c = 0; c < g.colonnes(); ++c)
            g.fixeTexte(l, c, e.champs.value(c));
        // Only an unbroken run from the top counts as fixed: keys "\t0", "\t1", then a material
        // give 2, and a fixed record further down would not add to it.
        if (EstLigneFixe(e) && fixes == l)
            ++fixes;
    }
    g.fixeLignesFixes(fixes);
    g.fixeCellule(std::clamp(gabarit.ligneCourante(), 0, std::max(lignes - 1, 0)), gabarit.colonneCourante());
    QByteArray octets;
    ÉcritFichierGrille(g, place, &octets, nullptr, précédents);
    return octets;
}

EnregistrementsPartagés RecueilIci(const EnregistrementsPartagés& base, const Grille& recueil,
                                   const QList<int>& origines, const QList<QStringList>& chargées)
{
    EnregistrementsPartagés ici = base;
    for (int l = 0; l < recueil.lignes() && l < origines.size() && l < chargées.size(); ++l) {
        const int i = origines.at(l);
        if (i < 0 || i >= ici.size())
            continue;
        EnregistrementPartagé& e = ici[i];
        for (int c = 0; c < recueil.colonnes(); ++c) {
            const QString t = recueil.texte(l, c);
            // Compared with the text at loading, not with the base: a cell the user left alone
            // keeps the file's text even where the layout step displayed something else, such as
            // the empty-name marker.
            if (t == chargées.at(l).value(c))
                continue;
            while (e.champs.size() <= c)
                e.champs << QString();
            e.champs[c] = t;
            // Renaming a material changes its key too, while a title row keeps its rank key.
            if (c == 0 && !EstLigneFixe(e))
                e.clé = t;
        }
    }
    return ici;
}

MotsConflit MotsRecueil()
{
    MotsConflit mots;
    mots.titre = QStringLiteral("Vestrane");
    mots.enregistrement = [](const ConflitPartagé& c) {
        if (c.clé.startsWith(MarqueLigneFixe))
            return QStringLiteral("La ligne des titres du recueil des matériaux");
        return QStringLiteral("Le matériau « %1 » du recueil").arg(c.clé);
    };
    mots.champ = [](const ConflitPartagé& c) {
        switch (c.champ) {
        case 0:
            return QStringLiteral("le nom");
        case 1:
            return QStringLiteral("la conductivité");
        case 2:
            return QStringLiteral("la source de la valeur");
        default:
            return QStringLiteral("la colonne %1").arg(c.champ + 1);
        }
    };
    return mots;
}

RecueilPartagé::RecueilPartagé(const QString& chemin)
    : m_gabarit(std::make_shared<Gabarit>())
    , m_fichier(
          chemin,
          [gabarit = m_gabarit](const QByteArray& octets, QString* raison) -> std::optional<EnregistrementsPartagés> {
              // Parsed into a local first, so a failed read leaves the previous template whole.
              Gabarit lu;
              DisposeRecueilMatériaux(lu.grille);
              LectureFichierGrille lecture;
              if (!LitFichierGrille(octets, &lu.grille, &lecture, raison, OptionsLectureRecueil()))
                  return std::nullopt;
              lu.place = lecture.place;
              lu.octets = octets;
              *gabarit = std::move(lu);
              return EnregistrementsRecueil(gabarit->grille);
          },
          [gabarit = m_gabarit](const EnregistrementsPartagés& e) {
              return OctetsRecueil(e, gabarit->grille, gabarit->place, gabarit->octets);
          })
{
}

bool RecueilPartagé::lit(Grille* grille, QString* erreur)
{
    // Un recueil absent n'est pas un recueil vide : la fenêtre le dit.
    if (!QFileInfo::exists(m_fichier.chemin())) {
        // The read is attempted only to obtain the error message; the bytes are dropped and the
        // result is false in any case.
        QByteArray octets;
        LitFichier(m_fichier.chemin(), &octets, erreur);
        return false;
    }
    if (!m_fichier.lit(nullptr, erreur))
        return false;
    // The copy must follow the read above, which refreshes the template. A null grid pointer just
    // skips it.
    if (grille)
        *grille = m_gabarit->grille;
    return true;
}

FichierPartagé::Issue RecueilPartagé::enregistre(const EnregistrementsPartagés& ici, const RéponseConflit& réponse)
{
    return m_fichier.enregistre(ici, réponse);
}
