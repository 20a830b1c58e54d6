/*
 * A widget whose text and angle are also reachable as the Qt properties Caption and Angle, through
 * the same setters.
 */
#pragma once
// L'étiquette tournée : un texte dessiné selon un angle quelconque.

#include <QWidget>

#if defined(OBLIQUO_CONSTRUCTION)
// obliquo_export.h defines this macro too; both definitions must stay identical to be included
// together.
#define OBLIQUO_EXPORT Q_DECL_EXPORT
#else
#define OBLIQUO_EXPORT Q_DECL_IMPORT
#endif

class OBLIQUO_EXPORT EtiquetteTournee : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ texte WRITE fixeTexte)
    Q_PROPERTY(int Angle READ angle WRITE fixeAngle)
public:
    explicit EtiquetteTournee(QWidget* parent = nullptr);

    QString texte() const { return m_texte; }
    void fixeTexte(const QString& t);
    int angle() const { return m_angle; }
    void fixeAngle(int degrés);

protected:
    void paintEvent(QPaintEvent* événement) override;

private:
    QString m_texte;
    int m_angle = 0;
};
