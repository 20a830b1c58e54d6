#include "launcher/fusion_registre.h"

#include "launcher/registre_etudes.h"

namespace {

// Ce que devient une place du fichier.
enum class Place {
    Reprise,     // une ligne d'ici la tient (son étude, telle quelle ou modifiée)
    SuppriméeIci, // une étude de la base que ce lanceur a supprimée
    DesAutres,   // une étude que l'autre lanceur a ajoutée ou modifiée, que rien ici ne reprend
};

int TextesCommuns(const QStringList& a, const QStringList& b)
{
    int n = 0;
    for (int c = 0; c < RegistreÉtudes::Colonnes; ++c)
        n += a.value(c) == b.value(c);
    return n;
}

} // namespace

FusionRegistre FusionneRegistre(const QList<QStringList>& base, const QList<QStringList>& miennes,
                                const QList<QStringList>& souches, const QList<QStringList>& fichier,
                                const DécisionsFusion& décisions)
{
    const qsizetype n = miennes.size(), m = fichier.size();
    FusionRegistre f;
    QList<bool> blanche(n), gardée(n, true);
    QList<QStringList> résultat = miennes, souche(n);
    for (qsizetype i = 0; i < n; ++i) {
        blanche[i] = RegistreÉtudes::Blanche(miennes[i]);
        if (!blanche[i])
            souche[i] = souches.value(i);
    }
    QList<QStringList> nouvelleSouche = souche;

    // Les places du fichier de chaque étude, dans l'ordre.
    QHash<QStringList, QList<qsizetype>> places;
    for (qsizetype k = 0; k < m; ++k)
        places[fichier[k]] << k;
    const auto prend = [&](const QStringList& étude) -> qsizetype {
        const auto it = places.find(étude);
        return it == places.end() || it->isEmpty() ? -1 : it->takeFirst();
    };
    QList<qsizetype> ligneÀ(m, -1), placeDe(n, -1);
    const auto apparie = [&](qsizetype i, qsizetype k) {
        placeDe[i] = k;
        ligneÀ[k] = i;
    };

    // Le fichier tient encore la souche de la ligne : l'autre lanceur n'a pas touché à
    // son étude.
    for (qsizetype i = 0; i < n; ++i)
        if (!souche[i].isEmpty())
            if (const qsizetype k = prend(souche[i]); k >= 0)
                apparie(i, k);
    // Une étude tapée ou modifiée ici que le fichier tient déjà telle quelle (l'autre a fait
    // la même) : une seule fois.
    for (qsizetype i = 0; i < n; ++i)
        if (!blanche[i] && placeDe[i] < 0 && miennes[i] != souche[i])
            if (const qsizetype k = prend(miennes[i]); k >= 0) {
                apparie(i, k);
                nouvelleSouche[i] = fichier[k];
            }

    // Les études de la base que ce lanceur a supprimées : celles qu'aucune ligne ne montre.
    QHash<QStringList, int> suppriméesIci;
    for (const QStringList& b : base)
        ++suppriméesIci[b];
    for (qsizetype i = 0; i < n; ++i)
        if (!souche[i].isEmpty())
            if (auto it = suppriméesIci.find(souche[i]); it != suppriméesIci.end() && *it > 0)
                --*it;
    QList<Place> place(m, Place::Reprise);
    for (qsizetype k = 0; k < m; ++k) {
        if (ligneÀ[k] >= 0)
            continue;
        if (int& c = suppriméesIci[fichier[k]]; c > 0) {
            --c;
            place[k] = Place::SuppriméeIci;
        } else {
            place[k] = Place::DesAutres;
        }
    }

    // La version de l'autre lanceur d'une étude : parmi les études qu'il a ajoutées ou
    // modifiées, pas encore reprises, celle de même référence, sinon celle qui a le plus
    // de textes de l'étude, trois au moins.
    QList<bool> reprise(m, false);
    const auto versionAilleurs = [&](const QStringList& étude) -> qsizetype {
        for (qsizetype k = 0; k < m; ++k)
            if (place[k] == Place::DesAutres && !reprise[k] && !étude.value(0).trimmed().isEmpty()
                && fichier[k].value(0) == étude.value(0))
                return k;
        qsizetype meilleure = -1;
        int communs = 2;
        for (qsizetype k = 0; k < m; ++k)
            if (place[k] == Place::DesAutres && !reprise[k])
                if (const int c = TextesCommuns(fichier[k], étude); c > communs) {
                    communs = c;
                    meilleure = k;
                }
        return meilleure;
    };

    // Le fichier ne tient plus la souche : l'autre lanceur a modifié ou supprimé l'étude.
    for (qsizetype i = 0; i < n; ++i) {
        if (souche[i].isEmpty() || placeDe[i] >= 0)
            continue;
        const bool changéeIci = miennes[i] != souche[i];
        résultat[i].resize(RegistreÉtudes::Colonnes);
        if (const qsizetype k = versionAilleurs(souche[i]); k >= 0) {
            reprise[k] = true;
            apparie(i, k);
            place[k] = Place::Reprise;
            QList<int> colonnesEnConflit;
            for (int c = 0; c < RegistreÉtudes::Colonnes; ++c) {
                const QString s = souche[i].value(c), ici = miennes[i].value(c), ailleurs = fichier[k].value(c);
                if (ici == s)
                    résultat[i][c] = ailleurs;
                else if (ailleurs != s && ailleurs != ici)
                    colonnesEnConflit << c;
            }
            const bool conflit = !colonnesEnConflit.isEmpty();
            for (int c : colonnesEnConflit)
                f.conflits << ConflitFusion{résultat[i], c, fichier[k].value(c)};
            // Un texte changé des deux côtés garde la souche d'avant : l'écriture le verra
            // encore, et le dira.
            nouvelleSouche[i] = conflit ? souche[i] : fichier[k];
            continue;
        }
        // Supprimée ailleurs : elle part, sauf si elle a été changée ici, ce qu'une question
        // tranche.
        if (!changéeIci) {
            gardée[i] = false;
            continue;
        }
        if (const auto d = décisions.recréer.find(souche[i]); d != décisions.recréer.end()) {
            gardée[i] = *d;
            nouvelleSouche[i] = {};
        } else {
            f.questions << QuestionFusion{QuestionFusion::Genre::SuppriméeAilleurs, miennes[i], souche[i]};
        }
    }

    // Une étude supprimée ici, que l'autre lanceur a modifiée depuis : elle ne part pas
    // sans question.
    for (const QStringList& b : base) {
        auto it = suppriméesIci.find(b);
        if (it == suppriméesIci.end() || *it <= 0)
            continue;
        --*it;
        const qsizetype k = versionAilleurs(b);
        if (k < 0)
            continue;
        reprise[k] = true;
        if (const auto d = décisions.supprimer.find(fichier[k]); d != décisions.supprimer.end()) {
            if (*d)
                place[k] = Place::SuppriméeIci;
        } else {
            f.questions << QuestionFusion{QuestionFusion::Genre::ModifiéeAilleurs, fichier[k], fichier[k]};
        }
    }

    // Pour chaque place du fichier, la ligne gardée de ce lanceur qui tient la place suivante.
    QList<qsizetype> ligneSuivante(m, -1);
    for (qsizetype k = m - 2; k >= 0; --k) {
        const qsizetype i = ligneÀ[k + 1];
        ligneSuivante[k] = i >= 0 && gardée[i] ? i : ligneSuivante[k + 1];
    }
    // Les études de l'autre lanceur : avant l'étude qui les suit dans le fichier et qui a sa
    // place ici, sinon sous la dernière étude.
    QList<QList<qsizetype>> avant(n);
    QList<qsizetype> àLaFin;
    for (qsizetype k = 0; k < m; ++k) {
        if (place[k] != Place::DesAutres)
            continue;
        if (ligneSuivante[k] >= 0)
            avant[ligneSuivante[k]] << k;
        else
            àLaFin << k;
    }

    qsizetype aprèsDernièreÉtude = 0;
    for (qsizetype i = 0; i < n; ++i) {
        for (qsizetype k : avant[i]) {
            f.lignes << fichier[k];
            f.origine << -1;
            f.souches << fichier[k];
            aprèsDernièreÉtude = f.lignes.size();
        }
        if (!gardée[i])
            continue;
        f.lignes << résultat[i];
        f.origine << int(i);
        f.souches << nouvelleSouche[i];
        if (!blanche[i])
            aprèsDernièreÉtude = f.lignes.size();
    }
    if (àLaFin.isEmpty())
        return f;
    // Sans étude, sous la première ligne blanche, laissée à une étude nouvelle.
    if (aprèsDernièreÉtude == 0 && !f.lignes.isEmpty())
        aprèsDernièreÉtude = 1;
    QList<QStringList> finLignes = f.lignes.mid(aprèsDernièreÉtude), finSouches = f.souches.mid(aprèsDernièreÉtude);
    QList<int> finOrigine = f.origine.mid(aprèsDernièreÉtude);
    f.lignes.resize(aprèsDernièreÉtude);
    f.origine.resize(aprèsDernièreÉtude);
    f.souches.resize(aprèsDernièreÉtude);
    for (qsizetype k : àLaFin) {
        f.lignes << fichier[k];
        f.origine << -1;
        f.souches << fichier[k];
    }
    f.lignes << finLignes;
    f.origine << finOrigine;
    f.souches << finSouches;
    return f;
}
