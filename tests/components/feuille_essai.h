#pragma once
// Une feuille des coefficients U réduite à ce que voient le catalogue et les sélecteurs :
// des cellules par ligne et par champ, le fond de chaque cellule, la cellule courante, la
// ligne en cours, et un compte des recalculs demandés (avec la cellule courante de chacun).

#include "components/port_feuille_u.h"
#include "commun/impression_qt.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

class FeuilleEssai : public PortFeuilleU {
public:
    enum class Fond { Aucun, Saisie, Calculée };
    static constexpr int LignesFixes = 3;
    int lignes = 40;

    int LigneCourante = 5;
    int ligneCellule = 0;
    ChampFeuilleU champCellule = ChampFeuilleU::Composant;
    QList<QPair<int, ChampFeuilleU>> recalculs;

    int ligneCourante() const override { return LigneCourante; }
    int ligneGrille() const override { return ligneCellule; }
    bool ligneÉditable(int ligne) const override { return ligne >= LignesFixes && ligne < lignes; }
    QString texte(int ligne, ChampFeuilleU champ) const override { return m_textes.value(clé(ligne, champ)); }
    void fixeTexte(int ligne, ChampFeuilleU champ, const QString& t) override
    {
        if (ligne >= 0 && ligne < lignes)
            m_textes.insert(clé(ligne, champ), t);
    }
    void marqueSaisie(int ligne, ChampFeuilleU champ) override { m_fonds.insert(clé(ligne, champ), Fond::Saisie); }
    void marqueCalculée(int ligne, ChampFeuilleU champ) override
    {
        m_fonds.insert(clé(ligne, champ), Fond::Calculée);
    }
    void fixeCelluleCourante(int ligne, ChampFeuilleU champ) override
    {
        ligneCellule = ligne;
        champCellule = champ;
    }
    void recalculeBloc() override { recalculs.append({ligneCellule, champCellule}); }
    // Les cellules, leurs fonds, la ligne en cours et la cellule courante.
    struct Gardée : État {
        QHash<int, QString> textes;
        QHash<int, Fond> fonds;
        int LigneCourante = 0, ligneCellule = 0;
        ChampFeuilleU champCellule = ChampFeuilleU::Composant;
    };
    std::unique_ptr<État> garde() const override
    {
        auto g = std::make_unique<Gardée>();
        g->textes = m_textes;
        g->fonds = m_fonds;
        g->LigneCourante = LigneCourante;
        g->ligneCellule = ligneCellule;
        g->champCellule = champCellule;
        return g;
    }
    void remet(const État& état) override
    {
        const auto& g = static_cast<const Gardée&>(état);
        m_textes = g.textes;
        m_fonds = g.fonds;
        LigneCourante = g.LigneCourante;
        ligneCellule = g.ligneCellule;
        champCellule = g.champCellule;
    }

    Fond fond(int ligne, ChampFeuilleU champ) const { return m_fonds.value(clé(ligne, champ), Fond::Aucun); }
    // Nombre de cellules écrites (vides comprises).
    int écritures() const { return int(m_textes.size()); }
    // La ligne courante de la grille et la ligne en cours sont `ligne`.
    void clic(int ligne)
    {
        LigneCourante = ligne;
        ligneCellule = ligne;
    }

private:
    static int clé(int ligne, ChampFeuilleU champ) { return ligne * 100 + int(champ); }
    QHash<int, QString> m_textes;
    QHash<int, Fond> m_fonds;
};
