package pref;

import javax.xml.bind.annotation.XmlAccessType;
import javax.xml.bind.annotation.XmlAccessorType;
import javax.xml.bind.annotation.XmlAttribute;
import javax.xml.bind.annotation.XmlRootElement;

/** Elements and attributes qualified, under the prefix the package declares. */
@XmlRootElement
@XmlAccessorType(XmlAccessType.FIELD)
public class Tag {
    @XmlAttribute public String kind;
    public String value;
}
